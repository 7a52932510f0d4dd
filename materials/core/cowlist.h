// A list of library entries shared copy-on-write: copying a list copies one pointer, and a
// change copies the list of entry pointers and the one entry it changes. The editor's undo
// steps are whole states of such lists, so a step costs what it changes.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace sorvo {

template <class Entry> class TCowList {
public:
    TCowList() = default;
    explicit TCowList(std::vector<Entry> entries) {
        auto items = std::make_shared<Items>();
        items->reserve(entries.size());
        for (Entry& e : entries) items->push_back(std::make_shared<const Entry>(std::move(e)));
        items_ = std::move(items);
    }

    int Count() const { return items_ ? static_cast<int>(items_->size()) : 0; }
    bool Empty() const { return Count() == 0; }
    // Entry i, 0 <= i < Count().
    const Entry& At(int i) const { return *(*items_)[static_cast<std::size_t>(i)]; }
    std::vector<Entry> Entries() const {
        std::vector<Entry> out;
        out.reserve(static_cast<std::size_t>(Count()));
        for (int i = 0; i < Count(); ++i) out.push_back(At(i));
        return out;
    }

    void Set(int i, Entry e) {
        auto items = Copy();
        (*items)[static_cast<std::size_t>(i)] = std::make_shared<const Entry>(std::move(e));
        items_ = std::move(items);
    }
    // Before position i (Count() appends).
    void Insert(int i, Entry e) {
        auto items = Copy();
        items->insert(items->begin() + i, std::make_shared<const Entry>(std::move(e)));
        items_ = std::move(items);
    }
    void Append(Entry e) { Insert(Count(), std::move(e)); }
    void Erase(int i) {
        auto items = Copy();
        items->erase(items->begin() + i);
        items_ = std::move(items);
    }
    void Swap(int i, int j) {
        auto items = Copy();
        std::swap((*items)[static_cast<std::size_t>(i)], (*items)[static_cast<std::size_t>(j)]);
        items_ = std::move(items);
    }

    // Both hold the very same list (a copy never changed since).
    bool SharesWith(const TCowList& other) const { return items_ == other.items_; }

    friend bool operator==(const TCowList& a, const TCowList& b) {
        if (a.items_ == b.items_) return true;
        if (a.Count() != b.Count()) return false;
        for (int i = 0; i < a.Count(); ++i) {
            const Item& x = (*a.items_)[static_cast<std::size_t>(i)];
            const Item& y = (*b.items_)[static_cast<std::size_t>(i)];
            if (x != y && !(*x == *y)) return false;
        }
        return true;
    }

private:
    using Item = std::shared_ptr<const Entry>;
    using Items = std::vector<Item>;

    std::shared_ptr<Items> Copy() const {
        return items_ ? std::make_shared<Items>(*items_) : std::make_shared<Items>();
    }

    std::shared_ptr<const Items> items_;
};

} // namespace sorvo
