#pragma once

namespace tessara {

class GameManagerWord;
class MenuScreenObj;
class Node;
class TemplateContainer;

// The ScreenObjManager with the screens "main" (empty, the home), "menu", "game" and "levels", and the PopupManager, on
// a node named "Screens". Build it after the play area. Only a variant scene has the popups "win" and "dailyGift" and
// the daily challenge, since the first would cover the word screen's own win panel.
MenuScreenObj& buildTemplateScreens(Node& root, GameManagerWord& game, bool withPopups);

// The level list's item and the flying coin.
void fillScreenTemplates(TemplateContainer& templates);

}  // namespace tessara
