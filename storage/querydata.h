#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace Datacore {
class TServerRowSink;
}

namespace Dbstorage {

// One select query on its way to the store's query engine and its result on the way back.
struct TQueryData {
    uint32_t QueryId = 0;
    bool Ascending = true;
    uint32_t RowOffset = 0;
    uint32_t RowCount = 0;
    QList<QString> Parameters;
    QList<QByteArray> ColumnNumbers; // decimal
    QList<QByteArray> ColumnCaptions; // UTF-8
    QList<QByteArray> ColumnTypes; // property type codes, decimal
    QList<QByteArray> Rows; // one value per result column, row after row (UTF-8)
    // Where the rows go as they are made, when the caller only writes them out; null keeps
    // them all in Rows.
    Datacore::TServerRowSink* Sink = nullptr;

    // The parameter line at the position, read as a list reads a line: a position outside the
    // parameters raises the list's index failure (EListError), which is no store error.
    const QString& ParameterLine(qsizetype position) const;

    // Hands the whole rows gathered so far to the sink, if there is one, and drops them from
    // Rows; the engine calls it between the objects it walks, so that a result of a million
    // rows never stands in memory whole.
    void PassRows();
};

} // namespace Dbstorage
