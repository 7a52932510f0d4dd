// Projects of older releases: any bytes are read or refused with a message naming the line.
#include "legacyproject.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace sorvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TFileRead<TLegacyProject> read = ParseLegacyProject(bytes, TProjectData{}, "fuzz.sor");
    if (!read && read.Error.empty()) std::abort();
    if (read) LegacyProjectAsShown(*read.Value);
    return 0;
}
