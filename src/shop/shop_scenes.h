#pragma once

namespace tessara {

class Node;

// The persistent roots of the adverts, the piggy bank and both kinds of deal.
void buildShopRoots(Node& root);

void buildStoreScene(Node& root);
void buildSpecialDealScene(Node& root);
// For test builds: the deal countdown and a button to the deal screen.
void buildDealsDemoScene(Node& root);

}  // namespace tessara
