#pragma once

namespace tessara {

class Node;

// The persistent roots that download rooms and texts.
void buildContentRoots(Node& root);
// For testers: the scene "Downloads" lists the downloadable rooms, and "DownloadOneRoom" fetches and opens the test
// room.
void buildDownloadsScene(Node& root);
void buildDownloadOneRoomScene(Node& root);

}  // namespace tessara
