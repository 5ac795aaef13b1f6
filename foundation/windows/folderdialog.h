#pragma once
// The system's folder dialog behind FolderChooser() (foundation/folderchooser.h): every
// program with windows calls UseFolderDialog() once at start-up, after its QApplication exists.

void UseFolderDialog();
