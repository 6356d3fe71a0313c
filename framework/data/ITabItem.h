#pragma once
// Key interfaces of configuration records: the table templates read each record's keys
// through them.
namespace Jova {

class ITabItem {
public:
    virtual ~ITabItem() = default;
};

template <class TKey1>
class ITabItemWith1Key : public ITabItem {
public:
    virtual TKey1 GetKey1() const = 0;
};

template <class TKey1, class TKey2>
class ITabItemWith2Key : public ITabItemWith1Key<TKey1> {
public:
    virtual TKey2 GetKey2() const = 0;
};

}  // namespace Jova
