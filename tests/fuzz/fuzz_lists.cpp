// Library list files: the entries a stream gives are read by the kind's reader, or the
// entry or the file is refused with a message; nothing else leaves them. The first byte
// picks the kind and how many entries the list takes.
#include "listfiles.h"
#include "listfilestream.h"
#include "numeric.h"
#include "ranges.h"
#include "xmllib.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>

using namespace sorvo;

namespace {

template <class Entry>
void ReadAll(QBuffer& buffer, int limit, void (*read)(pugi::xml_node, Entry&)) {
    try {
        TListFileStream stream(buffer);
        for (int n = 0; n <= limit; ++n) {
            const pugi::xml_node node = stream.Next();
            if (!node) break;
            Entry entry;
            try {
                read(node, entry);
            } catch (const XmlError&) {
            } catch (const ConvertError&) {
            } catch (const TRangeError&) {
            }
        }
    } catch (const XmlError& e) {
        if (*e.what() == '\0') std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const int limit = data[0] >> 3;
    switch (data[0] % 5) {
    case 0:
        ReadAll<TMaterialEntry>(buffer, limit, ReadMaterialXML);
        break;
    case 1:
        ReadAll<TMaterialEntry>(buffer, limit, ReadGlazingXML);
        break;
    case 2:
        ReadAll<TProfileEntry>(buffer, limit, ReadProfileXML);
        break;
    case 3:
        ReadAll<TFloorCoverEntry>(buffer, limit, ReadFloorCoverXML);
        break;
    default:
        ReadAll<TAbsorptionEntry>(buffer, limit, ReadAbsorptionXML);
        break;
    }
    return 0;
}
