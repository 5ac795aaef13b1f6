#pragma once
// A numbered select query of the store and its result. The store's query engine answers by
// the number and the parameters; the columns, where text, order and limit are kept for the
// callers that show the result.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TSelectResult;

namespace Datacore {
class TServerRowSink;
}

class TSelectQuery {
public:
    struct TColumn {
        uint32_t Column = 0;
        QString Alias;
    };
    enum : uint8_t { omNone = 0, omColumn = 1, omIndex = 2 };
    using THandler = std::function<void(TSelectQuery&)>;

    TSelectQuery();
    TSelectQuery(const TSelectQuery&) = delete;
    TSelectQuery& operator=(const TSelectQuery&) = delete;

    // Runs the query on the data server and fills the result anew. A failing select raises
    // EDatabaseError; the result then keeps its previous rows and the after-handler is not
    // called. The argument is not used.
    virtual void Execute(int argument);
    // Runs the query on the data server and hands its rows to the sink as the store makes
    // them, for a caller that only writes them out; the result keeps its rows and no handler
    // is called. Failures are those of Execute.
    virtual void ExecuteInto(Datacore::TServerRowSink& sink);
    virtual ~TSelectQuery();
    virtual void AddColumn(uint32_t column, const QString& alias);
    virtual int IndexOfColumn(uint32_t column) const;
    virtual void SetWhere(const QString& where);
    virtual void SetLimit(uint32_t offset, uint32_t count);
    virtual void SetOrderByColumn(uint32_t column);
    virtual void SetOrderByIndex(uint32_t index);
    virtual uint8_t GetOrderMode() const;
    virtual void SetOrderMode(uint8_t mode);
    virtual uint32_t GetOrderBy() const;
    virtual void SetAscending(bool ascending);
    virtual bool GetAscending() const;
    virtual void SetTag(uint32_t tag);
    virtual void SetQueryId(uint32_t id);
    virtual uint32_t GetQueryId() const;
    // A null list empties the parameters.
    virtual void SetParameters(const QStringList* parameters);
    virtual void Run();
    virtual void RunWith(int argument);
    // Back to no columns, no where text, no order and no limit; the number, parameters, tag
    // and handlers stay.
    virtual void Reset();

    TSelectResult* GetResult() const { return FResult.get(); }
    const QStringList& GetParameters() const { return FParameters; }
    const std::vector<TColumn>& GetColumns() const { return FColumns; }
    const QString& GetWhere() const { return FWhere; }
    uint32_t GetTag() const { return FTag; }
    uint32_t GetLimitOffset() const { return FLimitOffset; }
    uint32_t GetLimitCount() const { return FLimitCount; }

    THandler FOnBeforeExecute;
    THandler FOnAfterExecute;

private:
    std::unique_ptr<TSelectResult> FResult;
    std::vector<TColumn> FColumns;
    QString FWhere;
    uint32_t FQueryId = 0;
    uint32_t FOrderColumn = 0;
    uint32_t FOrderIndex = 1;
    uint8_t FOrderMode = omIndex;
    uint32_t FLimitOffset = 0;
    uint32_t FLimitCount = 0;
    bool FAscending = true;
    uint32_t FTag = 0;
    QStringList FParameters;
};
