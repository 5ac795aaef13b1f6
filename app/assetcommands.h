#pragma once
// The main window's two record commands open the fixed-assets and the equipment record
// windows, and those windows write the data file through the shell once a record was saved.
void UseAssetCommands();
