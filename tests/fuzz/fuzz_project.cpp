// Project documents: any bytes are read into a project or refused with a message, never
// anything else; a project that reads is written and reads back.
#include "project.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace sorvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TFileRead<TProjectData> read = ParseProjectXml(text, TProjectData{}, "fuzz.sxl");
    if (!read) {
        if (read.Error.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    for (const char sep : {'.', ','}) {
        const std::string written =
            BuildProjectXml(*read.Value, WriteOptionsFromProject(*read.Value, sep));
        const TFileRead<TProjectData> again = ParseProjectXml(written, TProjectData{}, "again.sxl");
        if (!again) std::abort();
    }
    return 0;
}
