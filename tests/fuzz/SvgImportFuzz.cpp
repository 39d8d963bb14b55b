// libFuzzer entry: any bytes through the SVG reader and, for what it reads, the planar map and
// the picture's layers. Refusing is fine (an ImportError); a crash, an abort, another
// exception or a run past the time-out is a fault.
#include <cstdint>
#include <string_view>

#include "engine/log/Log.h"
#include "tools/picture-import/ImportError.h"
#include "tools/picture-import/PictureBuilder.h"
#include "tools/picture-import/PlanarMap.h"
#include "tools/picture-import/SvgReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace picture_import;
    engine::Log::SetEcho(false);
    try {
        const Artwork art = ReadSvg(std::string_view(reinterpret_cast<const char*>(data), size));
        const PlanarMap map = BuildPlanarMap(art);
        BuildPicture(art, map, "fuzz", {});
    } catch (const ImportError&) {
    }
    return 0;
}
