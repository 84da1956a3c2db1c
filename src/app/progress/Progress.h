#pragma once
// The progress file "data.txt": the progress record `game_xint` on its way to and from the save-state
// service.
//  - openProgressFile: opens the service with the save listener, the file name and the save key, in the
//    engine's data folder.
//  - loadProgress: loads once and logs the result as one line; a record replaces the default ("有数据"),
//    otherwise "无数据" and the default record is saved at once.
//  - saveProgress: saves `game_xint` as it stands.

namespace progress {

void openProgressFile();
bool loadProgress();
void saveProgress();

}  // namespace progress
