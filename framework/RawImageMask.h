#pragma once
// A raw image that takes part in masking. Maskable graphics get the stencil state from the
// masks above them in the renderer, so there is nothing to add to the raw image.
#include "engine/ui/RawImage.h"

class RawImageMask : public engine::RawImage {};
