#pragma once
// A picture a panel shows from a table's resource path (a level's item picture, an answer
// page's picture): the image draws exactly when the path names a sprite, so a missing picture
// leaves an empty place rather than a blank box. A path that names nothing is logged once per
// path, with the path.
#include <string>

namespace engine {
class Image;
}

namespace lockwyn {

void ShowPicture(engine::Image* image, const std::string& path);

}  // namespace lockwyn
