#pragma once
// What a page indicator drives: a view that can show one of its pages.
namespace Jova {

class IJVPage {
public:
    virtual ~IJVPage() = default;
    virtual void ShowPage(int index) = 0;
};

}  // namespace Jova
