// libFuzzer entry: any bytes through the stream reader, the catalogue mapping, and (for what
// reads) a write and a second read, which must succeed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data/CatalogueStream.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::nrbf;
    Limits limits;
    limits.maxMemory = 16u << 20;
    limits.maxElements = 1u << 18;
    ReadResult r = Read(std::string_view(reinterpret_cast<const char*>(data), size), limits);
    if (!r.ok()) {
        if (r.error.empty() || r.graph.root) std::abort();
        return 0;
    }
    if (!r.graph.root) std::abort();
    std::string error;
    CatalogueStream::FromGraph(*r.graph.root, &error);
    WriteResult w = Write(*r.graph.root);
    if (w.ok()) {
        ReadResult again = Read(w.bytes, limits);
        if (!again.ok()) {
            std::fprintf(stderr, "a written graph does not read back: %s\n", again.error.c_str());
            std::abort();
        }
    }
    return 0;
}
