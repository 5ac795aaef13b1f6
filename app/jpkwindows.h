#pragma once
// The JPK_VAT and JPK_PKPIR workflows behind the main window's "JPK-VAT..." and
// "JPK-PKPIR..." commands.
void UseJpkWindows();
