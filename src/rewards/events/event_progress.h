#pragma once

namespace tessara {

// Counts a won word level for the joined, running live event, if it is the kind of level that the event asks for.
void countWinForLiveEvent(bool eventLevel);

}  // namespace tessara
