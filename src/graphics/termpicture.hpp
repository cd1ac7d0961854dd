#pragma once
#include "graphics/plotdev.hpp"

namespace kav {
PictureSink& terminalPictureSink();
}
