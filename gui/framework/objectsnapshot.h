#pragma once
// What an edited object holds, whole, as one comparable value: an editor takes it when it
// starts and again when the user leaves without saving, so that it asks before throwing work
// away exactly when something was changed.
#include <QByteArray>

class TBasicDataObject;

QByteArray ObjectSnapshot(const TBasicDataObject& object);
