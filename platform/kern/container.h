// The containers that hold the model's records: a sorted indirect list that owns its
// records, a sorted value list, plain and indirect vectors, with iteration and search by a
// predicate. Sorted lists order by the element's operator<; an element equal to ones already
// present goes after them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// What the two pointer containers share: the pointers in their order, whether the container
// owns (deletes) them, taking out, emptying, access, iteration and search.
template <class T> class TZeigerVektor {
public:
    TZeigerVektor(const TZeigerVektor&) = delete;
    TZeigerVektor& operator=(const TZeigerVektor&) = delete;

    // Takes the element (by identity) out of the container; deletes it when asked and the
    // container owns its elements. False when it is not in the container.
    bool Detach(T* p, bool loeschen = false) {
        auto it = std::find(v_.begin(), v_.end(), p);
        if (it == v_.end()) {
            return false;
        }
        v_.erase(it);
        if (loeschen && besitzt_) {
            delete p;
        }
        return true;
    }
    void Flush(bool loeschen = true) {
        if (loeschen && besitzt_) {
            for (T* p : v_) {
                delete p;
            }
        }
        v_.clear();
    }

    void OwnsElements(bool b) { besitzt_ = b; }
    bool OwnsElements() const { return besitzt_; }

    int GetItemsInContainer() const { return int(v_.size()); }
    bool IsEmpty() const { return v_.empty(); }
    T* operator[](int i) const { return v_[std::size_t(i)]; }
    int IndexOf(const T* p) const {
        auto it = std::find(v_.begin(), v_.end(), p);
        return it == v_.end() ? -1 : int(it - v_.begin());
    }

    template <class F> void ForEach(F f) const {
        for (T* e : v_) {
            f(*e);
        }
    }
    template <class P> T* FirstThat(P pred) const {
        for (T* e : v_) {
            if (pred(*e)) {
                return e;
            }
        }
        return nullptr;
    }

    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

protected:
    explicit TZeigerVektor(bool besitzt) : besitzt_(besitzt) {}
    ~TZeigerVektor() { Flush(); }

    std::vector<T*> v_;
    bool besitzt_;
};

// Sorted list of pointers. By default it owns its elements and deletes them when they are
// destroyed, flushed or when the list ends.
template <class T> class TISListImp : public TZeigerVektor<T> {
public:
    TISListImp() : TZeigerVektor<T>(true) {}

    // Inserts after every element that is not greater. Returns the index.
    int Add(T* p) {
        auto it = std::upper_bound(this->v_.begin(), this->v_.end(), p,
                                   [](const T* a, const T* b) { return *a < *b; });
        auto index = it - this->v_.begin();
        this->v_.insert(it, p);
        return int(index);
    }
    bool Destroy(T* p) { return this->Detach(p, true); }
    // Restores the order after elements changed their keys.
    void Sortieren() {
        std::stable_sort(this->v_.begin(), this->v_.end(),
                         [](const T* a, const T* b) { return *a < *b; });
    }

    // The first element equal to *p (operator==), or null.
    T* Find(const T* p) const {
        for (T* e : this->v_) {
            if (*e == *p) {
                return e;
            }
        }
        return nullptr;
    }
    template <class P> T* LastThat(P pred) const {
        for (auto it = this->v_.rbegin(); it != this->v_.rend(); ++it) {
            if (pred(**it)) {
                return *it;
            }
        }
        return nullptr;
    }
};

// Sorted list of values.
template <class T> class TSListImp {
public:
    int Add(const T& t) {
        auto it = std::upper_bound(v_.begin(), v_.end(), t);
        auto index = it - v_.begin();
        v_.insert(it, t);
        return int(index);
    }
    // Removes the first element equal to t; false when there is none.
    bool Detach(const T& t) {
        auto it = std::lower_bound(v_.begin(), v_.end(), t);
        if (it == v_.end() || !(*it == t)) {
            return false;
        }
        v_.erase(it);
        return true;
    }
    bool HasMember(const T& t) const {
        auto it = std::lower_bound(v_.begin(), v_.end(), t);
        return it != v_.end() && *it == t;
    }
    // Index of the first element equal to t, or -1.
    int Find(const T& t) const {
        auto it = std::lower_bound(v_.begin(), v_.end(), t);
        return it != v_.end() && *it == t ? int(it - v_.begin()) : -1;
    }
    void Flush() { v_.clear(); }
    int GetItemsInContainer() const { return int(v_.size()); }
    bool IsEmpty() const { return v_.empty(); }
    const T& operator[](int i) const { return v_[std::size_t(i)]; }

    template <class F> void ForEach(F f) const {
        for (const T& e : v_) {
            f(e);
        }
    }
    template <class P> const T* FirstThat(P pred) const {
        for (const T& e : v_) {
            if (pred(e)) {
                return &e;
            }
        }
        return nullptr;
    }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    bool operator==(const TSListImp& o) const { return v_ == o.v_; }

private:
    std::vector<T> v_;
};

// Vector of values in insertion order.
template <class T> class TArrayAsVector {
public:
    TArrayAsVector() = default;
    explicit TArrayAsVector(int upper, int lower = 0, int delta = 0) {
        (void)lower;
        (void)delta;
        v_.reserve(std::size_t(std::max(upper, 0)));
    }
    int Add(const T& t) {
        v_.push_back(t);
        return int(v_.size()) - 1;
    }
    bool AddAt(const T& t, int i) {
        if (i < 0 || i > int(v_.size())) {
            return false;
        }
        v_.insert(v_.begin() + i, t);
        return true;
    }
    bool Detach(int i) {
        if (i < 0 || i >= int(v_.size())) {
            return false;
        }
        v_.erase(v_.begin() + i);
        return true;
    }
    int Find(const T& t) const {
        auto it = std::find(v_.begin(), v_.end(), t);
        return it == v_.end() ? -1 : int(it - v_.begin());
    }
    void Flush() { v_.clear(); }
    int GetItemsInContainer() const { return int(v_.size()); }
    bool IsEmpty() const { return v_.empty(); }
    T& operator[](int i) { return v_[std::size_t(i)]; }
    const T& operator[](int i) const { return v_[std::size_t(i)]; }
    template <class F> void ForEach(F f) {
        for (T& e : v_) {
            f(e);
        }
    }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

private:
    std::vector<T> v_;
};

// Vector of pointers in insertion order. By default it does not own its elements (the
// model's node lists share the layers of a section); OwnsElements(true) makes it delete them.
template <class T> class TIArrayAsVector : public TZeigerVektor<T> {
public:
    TIArrayAsVector() : TZeigerVektor<T>(false) {}
    explicit TIArrayAsVector(int upper, int lower = 0, int delta = 0) : TZeigerVektor<T>(false) {
        (void)lower;
        (void)delta;
        this->v_.reserve(std::size_t(std::max(upper, 0)));
    }
    // A copy shares the elements and never owns them.
    TIArrayAsVector(const TIArrayAsVector& o) : TZeigerVektor<T>(false) { this->v_ = o.v_; }
    TIArrayAsVector& operator=(const TIArrayAsVector& o) {
        if (this != &o) {
            this->Flush();
            this->v_ = o.v_;
            this->besitzt_ = false;
        }
        return *this;
    }

    int Add(T* p) {
        this->v_.push_back(p);
        return int(this->v_.size()) - 1;
    }
    bool AddAt(T* p, int i) {
        if (i < 0 || i > int(this->v_.size())) {
            return false;
        }
        this->v_.insert(this->v_.begin() + i, p);
        return true;
    }
};
