#pragma once
// One panel's configuration: its UI id, the resource path of the object template that holds
// its view, and its drawing position on the UI canvas (higher draws above lower).
#include <string>
#include <utility>

namespace Jova {

class JVUIVo {
public:
    int UIID = 0;
    std::string Url;
    int Order = 0;
    // A panel whose view lives in a scene and is linked by JVUILink; carried, nothing reads it.
    bool IsLink = false;

    static JVUIVo Create(int uiid, std::string url, int order, bool isLink) {
        JVUIVo vo;
        vo.UIID = uiid;
        vo.Url = std::move(url);
        vo.Order = order;
        vo.IsLink = isLink;
        return vo;
    }
};

}  // namespace Jova
