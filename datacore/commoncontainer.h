#pragma once
// The one list type of the system: an ordered, index-addressed list of pointers that can own
// its items, and a small positional iterator over it. Every operation is virtual so a derived
// list can replace one and the others see the replacement.
#include "datacore/dataobjectarena.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

template <class T>
class CommonContainer;
class TBasicDataObject;
class TObjectProperty;

// Where a list of T keeps its slots: the heap, unless a list type that a load makes by the
// million names its own memory.
template <class T>
struct CommonContainerAllocator {
    using type = std::allocator<T*>;
};
// A data object's properties, its sub-objects and a list's items lie where the object does:
// beside it in a load's blocks, where a big year's book makes a million such lists and a
// save reads each from the memory it reads the object from; in the slabs otherwise. Named
// here, with the template, so that every unit that makes such a list makes the same one.
template <>
struct CommonContainerAllocator<TObjectProperty> {
    using type = Datacore::TDataObjectArenaAllocator<TObjectProperty*>;
};
template <>
struct CommonContainerAllocator<TBasicDataObject> {
    using type = Datacore::TDataObjectArenaAllocator<TBasicDataObject*>;
};

template <class T>
class CommonIterator {
public:
    CommonIterator(CommonContainer<T>* container = nullptr, int position = 0)
        : FPosition(position), FContainer(container)
    {
    }
    CommonIterator(const CommonIterator&) = default;
    CommonIterator& operator=(const CommonIterator&) = default;
    virtual ~CommonIterator() = default;

    // Stores the other iterator's current item into this iterator's slot (not its position).
    virtual CommonIterator& Assign(CommonIterator other)
    {
        Normalise();
        if (FPosition >= 0 && unsigned(FPosition) < FContainer->Count())
            FContainer->Slot(unsigned(FPosition)) = other.Current();
        return *this;
    }
    virtual CommonIterator& SetCurrent(T* item)
    {
        Normalise();
        if (FPosition >= 0 && unsigned(FPosition) < FContainer->Count())
            FContainer->Slot(unsigned(FPosition)) = item;
        return *this;
    }
    virtual T* Current()
    {
        Normalise();
        if (FPosition < 0 || unsigned(FPosition) >= FContainer->Count())
            return nullptr;
        return (*FContainer)[unsigned(FPosition)];
    }
    virtual T* Item()
    {
        Normalise();
        if (FPosition < 0 || unsigned(FPosition) >= FContainer->Count())
            return nullptr;
        return (*FContainer)[unsigned(FPosition)];
    }
    virtual bool Next()
    {
        Normalise();
        if (FPosition < FContainer->LastIndex()) {
            ++FPosition;
            return true;
        }
        return false;
    }
    virtual bool Prev()
    {
        if (FPosition > 0) {
            --FPosition;
            return true;
        }
        return false;
    }
    // Iterators compare by position only, whatever list they walk.
    virtual bool operator==(const CommonIterator& other) const { return FPosition == other.FPosition; }
    virtual bool operator!=(const CommonIterator& other) const { return FPosition != other.FPosition; }
    virtual bool operator>(const CommonIterator& other) const { return FPosition > other.FPosition; }
    virtual bool operator<(const CommonIterator& other) const { return FPosition < other.FPosition; }
    virtual bool operator>=(const CommonIterator& other) const { return FPosition >= other.FPosition; }
    virtual bool operator<=(const CommonIterator& other) const { return FPosition <= other.FPosition; }
    virtual bool IsFirst() const { return FPosition == 0; }
    virtual bool IsLast() const { return FContainer && FPosition == FContainer->LastIndex(); }
    virtual int GetPosition() const { return FPosition; }

private:
    // An empty list has no current item (-1); otherwise a negative position means the first.
    void Normalise()
    {
        if (!FContainer || FContainer->Count() == 0)
            FPosition = -1;
        else if (FPosition < 0)
            FPosition = 0;
    }

    int FPosition;
    CommonContainer<T>* FContainer;
};

template <class T>
class CommonContainer {
public:
    CommonContainer() = default;
    CommonContainer(const CommonContainer&) = delete;
    CommonContainer& operator=(const CommonContainer&) = delete;

    // Calls this template's own Clear: a derived part is already gone here.
    virtual ~CommonContainer() { CommonContainer::Clear(); }

    virtual int IndexOf(T* item)
    {
        for (std::size_t i = 0; i < FItems.size(); ++i) {
            if (FItems[i] == item)
                return int(i);
        }
        return -1;
    }
    virtual int Find(T* item) { return IndexOf(item); }

    // Takes the item out and puts it at newIndex (clamped to the last index); the items in
    // between move one place towards the gap.
    virtual bool Move(T* item, unsigned newIndex)
    {
        const int i = IndexOf(item);
        if (i < 0)
            return false;
        if (newIndex > Count() - 1)
            newIndex = Count() - 1;
        const unsigned from = unsigned(i);
        if (newIndex == from)
            return true;
        T* p = FItems[from];
        if (newIndex > from) {
            for (unsigned k = from; k < newIndex; ++k)
                FItems[k] = FItems[k + 1];
        } else {
            for (unsigned k = from; k > newIndex; --k)
                FItems[k] = FItems[k - 1];
        }
        FItems[newIndex] = p;
        return true;
    }

    virtual CommonIterator<T> Begin() { return CommonIterator<T>(this, 0); }
    virtual CommonIterator<T> Last() { return CommonIterator<T>(this, LastIndex()); }
    virtual unsigned Count() const { return unsigned(FItems.size()); }
    virtual int LastIndex() const { return int(Count()) - 1; }
    virtual void SetOwnsItems(bool owns) { FOwnsItems = owns; }
    virtual bool GetOwnsItems() const { return FOwnsItems; }

    // Room for `count` items without a further allocation (the count is unchanged).
    void Reserve(unsigned count) { FItems.reserve(count); }
    // For a walk over the items that reaches each one's memory (a big year's book holds a
    // gigabyte of them, long out of the cache when a save or the next opening walks them
    // again): asks for the memory of the item after position `at`, and of what was made with
    // it, which lies up to the item after that when a load made them one after the other; only
    // its first lines otherwise.
    void AskAhead(unsigned at) const
    {
        constexpr std::uintptr_t Widest = 4096;
        constexpr std::uintptr_t Narrow = 256;
        const std::size_t count = FItems.size();
        if (std::size_t(at) + 1 >= count)
            return;
        const auto start = reinterpret_cast<std::uintptr_t>(FItems[at + 1]);
        const auto after = std::size_t(at) + 2 < count ? reinterpret_cast<std::uintptr_t>(FItems[at + 2]) : start;
        const std::uintptr_t span = after > start && after - start <= Widest ? after - start : Narrow;
        for (std::uintptr_t offset = 0; offset < span; offset += 64)
            __builtin_prefetch(reinterpret_cast<const void*>(start + offset));
    }
    // Appends as this template's Add does, without its virtual calls, and answers the new
    // count: for a list held as a member of exactly this type (no derived list can have
    // replaced Add there), filled item by item by the million.
    unsigned Append(T* item)
    {
        FItems.push_back(item);
        return unsigned(FItems.size());
    }
    // Appends as Append does when the slots have room for one more item, and answers whether
    // it did; a full list is left as it was.
    bool AppendInRoom(T* item)
    {
        if (FItems.size() == FItems.capacity())
            return false;
        FItems.push_back(item);
        return true;
    }
    // The last item; the list must not be empty.
    T* LastItem() const { return FItems.back(); }
    // Exchanges the items of the two lists, slots and all; each list keeps its owns-items flag.
    void Swap(CommonContainer& other) { FItems.swap(other.FItems); }

    virtual int Add(T* item)
    {
        FItems.push_back(item);
        return LastIndex();
    }
    virtual void Insert(T* item, unsigned index)
    {
        if (index < Count())
            FItems.insert(FItems.begin() + index, item);
        else
            FItems.push_back(item);
    }
    virtual bool Remove(T* item)
    {
        for (std::size_t i = 0; i < FItems.size(); ++i) {
            if (FItems[i] == item) {
                if (FOwnsItems && item)
                    delete item;
                FItems.erase(FItems.begin() + std::ptrdiff_t(i));
                return true;
            }
        }
        return false;
    }
    virtual bool Delete(unsigned index)
    {
        if (index >= Count())
            return false;
        T* item = FItems[index];
        if (FOwnsItems && item)
            delete item;
        FItems.erase(FItems.begin() + index);
        return true;
    }
    virtual bool Extract(T* item)
    {
        for (std::size_t i = 0; i < FItems.size(); ++i) {
            if (FItems[i] == item) {
                FItems.erase(FItems.begin() + std::ptrdiff_t(i));
                return true;
            }
        }
        return false;
    }
    virtual bool ExtractAt(unsigned index)
    {
        if (index >= Count())
            return false;
        FItems.erase(FItems.begin() + index);
        return true;
    }
    // Empties a slot without deleting its item and without shifting the later slots, so
    // indexes that name the later items keep their meaning.
    virtual bool ClearAt(unsigned index)
    {
        if (index >= Count())
            return false;
        FItems[index] = nullptr;
        return true;
    }
    virtual bool MoveBefore(T* item, T* target)
    {
        const int i = IndexOf(item);
        const int j = IndexOf(target);
        if (i < 0 || j < 0)
            return false;
        return MoveIndex(unsigned(i), unsigned(j));
    }
    virtual bool MoveTo(T* item, int index)
    {
        const int i = IndexOf(item);
        if (i < 0)
            return false;
        return MoveIndex(unsigned(i), unsigned(index));
    }
    // Moves the item at `from` before the item now at `to`; an item can never go behind the
    // last one this way (Move can).
    virtual bool MoveIndex(unsigned from, unsigned to)
    {
        if (from == to || from >= Count() || to >= Count())
            return false;
        T* p = FItems[from];
        if (!p || !FItems[to])
            return false;
        Insert(p, to);
        if (from < to)
            ExtractAt(from);
        else
            ExtractAt(from + 1);
        return true;
    }
    virtual bool Exchange(T* item, T* other)
    {
        const int i = IndexOf(item);
        const int j = IndexOf(other);
        if (i < 0 || j < 0)
            return false;
        std::swap(FItems[std::size_t(i)], FItems[std::size_t(j)]);
        return true;
    }
    // The pointers end up in both lists; ownership is not transferred.
    virtual void AddAll(CommonContainer& other)
    {
        for (unsigned i = 0; i < other.Count(); ++i)
            Add(other[i]);
    }
    virtual void Clear()
    {
        if (FOwnsItems) {
            for (std::size_t i = 0; i < FItems.size(); ++i) {
                if (FItems[i])
                    delete FItems[i];
            }
        }
        FItems.clear();
    }

    T* operator[](unsigned index) const { return FItems[index]; }

    // Text-library additions for the kept copy of a shell. Not virtual, so only lists whose
    // items can be copied instantiate them.

    // Appends a copy of every item of the other list through this list's own Add.
    unsigned AddCopies(const CommonContainer& other)
    {
        const unsigned n = other.Count();
        for (unsigned i = 0; i < n; ++i) {
            T* item = other[i];
            Add(item ? new T(*item) : nullptr);
        }
        return n;
    }
    // Becomes a deep copy of the other list, taking over its owns-items flag.
    void Assign(const CommonContainer& other)
    {
        if (&other == this)
            return;
        FOwnsItems = other.FOwnsItems;
        Clear();
        AddCopies(other);
    }

private:
    friend class CommonIterator<T>;
    T*& Slot(unsigned index) { return FItems[index]; }

    std::vector<T*, typename CommonContainerAllocator<T>::type> FItems;
    bool FOwnsItems = true;
};
