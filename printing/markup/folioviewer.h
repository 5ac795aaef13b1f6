#pragma once
// qm's binding of folioview, the document renderer: its 23 entries, resolved by name from one
// loaded copy of the library, the same copy the settings scrambler uses.
#include "platform/folioview/folioview.h"

#include <QString>

namespace Folioviewer {

extern Folioview_CreateObjectFn Folioview_CreateObject;
extern Folioview_FreeObjectFn Folioview_FreeObject;
extern Folioview_LoadXMLFn Folioview_LoadXML;
extern Folioview_BuildTreeFn Folioview_BuildTree;
extern Folioview_PaginateFn Folioview_Paginate;
extern Folioview_RenderFn Folioview_Render;
extern Folioview_RenderRangeFn Folioview_RenderRange;
extern Folioview_ResetFn Folioview_Reset;
extern Folioview_GetSavedPagesFileCountFn Folioview_GetSavedPagesFileCount;
extern Folioview_GetSavedPagesFilesFn Folioview_GetSavedPagesFiles;
extern Folioview_GetDocTitleFn Folioview_GetDocTitle;
extern Folioview_GetPageCountFn Folioview_GetPageCount;
extern Folioview_SetScaleFn Folioview_SetScale;
extern Folioview_SetKeyFn Folioview_SetKey;
extern Folioview_EncodeFn Folioview_Encode;
extern Folioview_DecodeFn Folioview_Decode;
extern Folioview_GetChildNodeCountFn Folioview_GetChildNodeCount;
extern Folioview_GetChildNodesFn Folioview_GetChildNodes;
extern Folioview_GetNodeTypeFn Folioview_GetNodeType;
extern Folioview_GetPropertyCountFn Folioview_GetPropertyCount;
extern Folioview_GetPropertyNameFn Folioview_GetPropertyName;
extern Folioview_GetPropertyValueFn Folioview_GetPropertyValue;
extern Folioview_FindPropertyIndexFn Folioview_FindPropertyIndex;

// Loads the library by its absolute path and binds every entry. Raises Exception "Cannot
// initialize " and the file name when it does not load, the same with a full stop when an entry
// is missing (the library is then unloaded and every entry null).
void InitFolioviewer(const QString& path);
// Unloads the library; every entry becomes null.
void FreeFolioviewer();
bool IsFolioviewerBound();

} // namespace Folioviewer
