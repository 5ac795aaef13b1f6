#pragma once
// The markup's node tree, and its reading. The printouts write plain markup: elements,
// attributes, text, the five named references and numeric ones. A reader of that alone takes
// it several times quicker than an XML parser of every form; whatever it meets beyond it (a
// comment, a section of character data, a declaration, an error) it leaves to Qt's XML reader,
// which reads the markup anew. Either way the tree is the same.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <memory_resource>
#include <utility>
#include <vector>

namespace Folioview {

// A node's resolved style: a handful of attributes, kept in a flat list. A page of a long table
// holds hundreds of thousands of nodes, and a hash per node would cost each one a table of
// buckets. find gives the value or end() (null).
class FvStyle {
public:
    explicit FvStyle(std::pmr::memory_resource* memory = std::pmr::get_default_resource()) : FEntries(memory) {}

    const QString* find(QByteArrayView name) const
    {
        for (const auto& entry : FEntries)
            if (entry.first == name)
                return &entry.second;
        return nullptr;
    }
    const QString* end() const { return nullptr; }
    bool contains(QByteArrayView name) const { return find(name) != nullptr; }
    QString value(QByteArrayView name) const
    {
        const QString* found = find(name);
        return found ? *found : QString();
    }
    // Replaces the value of a name already there.
    void insert(const QByteArray& name, QString value)
    {
        for (auto& entry : FEntries)
            if (entry.first == name) {
                entry.second = std::move(value);
                return;
            }
        FEntries.emplace_back(name, std::move(value));
    }
    // What find gives for each of the names, in one walk over the style.
    template <std::size_t N>
    void findAll(const std::array<QByteArrayView, N>& names, std::array<const QString*, N>& found) const
    {
        found.fill(nullptr);
        for (const auto& entry : FEntries)
            for (std::size_t i = 0; i < N; ++i)
                if (!found[i] && entry.first == names[i]) {
                    found[i] = &entry.second;
                    break;
                }
    }
    // Adds a name that is not there yet.
    void append(const QByteArray& name, QString value) { FEntries.emplace_back(name, std::move(value)); }
    bool empty() const { return FEntries.empty(); }
    void clear() { FEntries.clear(); }
    void reserve(std::size_t count) { FEntries.reserve(count); }

private:
    std::pmr::vector<std::pair<QByteArray, QString>> FEntries;
};

// A node keeps its lists in the memory it is given.
struct FvNode {
    explicit FvNode(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : Props(memory), Style(memory), Children(memory)
    {
    }
    FvNode(const FvNode&) = delete;
    FvNode& operator=(const FvNode&) = delete;

    std::uint32_t Id = 0;
    std::uint32_t Type = 0;
    QByteArray Tag;
    // The attributes as written (after Paginate, the measured sizes of rows and pages).
    std::pmr::vector<std::pair<QByteArray, QByteArray>> Props;
    // The style classes and the attributes merged, the element's own winning.
    FvStyle Style;
    QString Text;  // character data
    FvNode* Parent = nullptr;
    std::pmr::vector<FvNode*> Children;

    int FindProp(QByteArrayView name) const;
    void SetProp(const QByteArray& name, const QByteArray& value);
};

// The nodes of a document in the order they open, the root first; a node's id is its place
// from 1. A deque keeps each node where it was made while the tree grows. The nodes' lists live
// in one arena that goes whole with the nodes: a long table's document is hundreds of thousands
// of nodes, and giving each list back on its own cost as much as reading the markup.
class FvNodes {
public:
    FvNode& emplace_back()
    {
        if (!FArena)
            FArena = std::make_unique<std::pmr::monotonic_buffer_resource>(std::size_t(1) << 16);
        return FNodes.emplace_back(FArena.get());
    }
    void clear()
    {
        FNodes.clear();
        FArena.reset();
    }
    std::size_t size() const { return FNodes.size(); }
    bool empty() const { return FNodes.empty(); }
    FvNode& operator[](std::size_t i) { return FNodes[i]; }
    const FvNode& operator[](std::size_t i) const { return FNodes[i]; }
    auto begin() { return FNodes.begin(); }
    auto end() { return FNodes.end(); }
    auto begin() const { return FNodes.begin(); }
    auto end() const { return FNodes.end(); }

private:
    std::unique_ptr<std::pmr::monotonic_buffer_resource> FArena;
    std::deque<FvNode> FNodes; // given back before the arena
};

// Reads the markup into `nodes`; false, with no nodes, when it is no well-formed XML document
// whose root is "document", or when it nests deeper than the layout walks.
bool FvReadMarkup(QByteArrayView markup, FvNodes& nodes);

// The two readers, for the tests that hold them to one tree. The plain reader answers false,
// with no nodes, for any markup it leaves to the XML reader.
bool FvReadPlainMarkup(QByteArrayView markup, FvNodes& nodes);
bool FvReadXmlMarkup(QByteArrayView markup, FvNodes& nodes);

} // namespace Folioview
