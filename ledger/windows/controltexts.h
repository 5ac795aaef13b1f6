#pragma once
// Frames and pages that live inside other windows take their texts from a language section
// of their own when they are made, so every host shows them alike: each control's text under
// its name as the key. A key the language file lacks leaves the control's text as it is.
#include <QWidget>

#include <initializer_list>
#include <utility>

// Labels, buttons, check and radio boxes take the text as their caption, group boxes as their
// title; any other widget as its window title.
void ApplyControlTexts(const char* section, std::initializer_list<std::pair<QWidget*, const char*>> controls);
// The items of a ";"-terminated list text, as many as `count`; missing ones are empty.
QStringList ControlTextItems(const char* section, const char* key, int count);
