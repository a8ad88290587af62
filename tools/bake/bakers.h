#pragma once

namespace tessara::bake {

class Oven;

// Each reads one kind of source, checks it, and adds the jobs that bake it.
void addPictures(Oven& oven);
void addSounds(Oven& oven);
void addTexts(Oven& oven);
void addTables(Oven& oven);
void addLevels(Oven& oven);
void addDictionary(Oven& oven);
void addRooms(Oven& oven);

// Composes the rooms' cards, blueprints and previews from their baked pictures.
void addRoomViews(Oven& oven);
// Zips each folder of the staging area into the host's folder, once the others have run.
void addBundles(Oven& oven);

}  // namespace tessara::bake
