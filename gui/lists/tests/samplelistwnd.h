#pragma once
// A list window as the application derives one, over the sample result of
// resultgridsample.h; it counts how many windows of its class were made and destroyed.
#include "datacore/selectquery.h"
#include "gui/lists/objectlistbasewndex.h"
#include "gui/lists/selectresultframe.h"
#include "resultgridsample.h"

class TSampleListWnd : public TObjectListBaseWndEx {
public:
    explicit TSampleListWnd(Vcl::TComponent* owner = nullptr) : TObjectListBaseWndEx(owner)
    {
        SetCaption(QStringLiteral("Kontrahenci próbni"));
        Query->SetQueryId(50);
        Query->SetOrderMode(TSelectQuery::omNone);
        SelectResultFrame->IdColumn = Resultgridsample::cId;
        ++Made;
    }
    ~TSampleListWnd() override { ++Destroyed; }

    static inline int Made = 0;
    static inline int Destroyed = 0;
};
