/*
 * Picks the marked children of a drawing's root and prepares the text for standalone part
 * drawings. SplitSvg drops the markers, parses the result and returns a shared opening tag along
 * with each part's id and markup. A caller then passes that tag and one markup string to
 * PartDrawing, which adds the background and the closing tag.
 */
#include "tools/svg-authoring/SvgSplit.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/log/Log.h"
#include "tools/picture-import/XmlDocument.h"

namespace svg_authoring {

std::string StripPreserveMarkers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (true) {
        const auto at = text.find(kPreserveMarker);
        // When no marker is left, at is npos and substr returns the whole remainder, so the append
        // has to come before the exit test.
        out.append(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + kPreserveMarker.size());
    }
    return out;
}

// The match is case-sensitive. "outline2" counts because it contains "line", while "mask1" does
// not.
bool IsSplitPart(std::string_view id) {
    return id.find("block") != std::string_view::npos ||
           id.find("line") != std::string_view::npos || id == "mask";
}

std::string MakeHead(std::string_view id, std::string_view width, std::string_view height,
                     std::string_view viewBox) {
    std::string head = "<svg id =\"";
    head.append(id).append("\"  width=\"").append(width).append("\" height=\"");
    head.append(height).append("\" viewBox=\"").append(viewBox).append("\">");
    return head;
}

// The head leaves its svg element open, and it is closed here. The rectangle precedes the part
// because later elements are painted over earlier ones.
std::string PartDrawing(std::string_view head, std::string_view part) {
    std::string out(head);
    out += "\n";
    out +=
        "<g id = \"boundy\" >\n<rect class=\"st0\" width=\"2048\" height=\"2048\"   "
        "style=\"fill:#BFBFBF\"/>\n</g>\n";
    out.append(part);
    out += "\n</svg>";
    return out;
}

SplitDrawing SplitSvg(std::string_view text) {
    const std::string stripped = StripPreserveMarkers(text);
    pugi::xml_document doc;
    picture_import::LoadXmlDocument(stripped, doc);
    SplitDrawing out;
    for (const pugi::xml_node root : doc.children()) {
        if (root.type() != pugi::node_element || !root.attribute("id")) continue;
        out.rootId = root.attribute("id").value();
        engine::Log::Info(out.rootId);
        // An attribute the root lacks reads as an empty string and is still written to the head.
        out.Head = MakeHead(out.rootId, root.attribute("width").value(),
                            root.attribute("height").value(), root.attribute("viewBox").value());
        engine::Log::Info("Head : " + out.Head);
        for (const pugi::xml_node part : root.children()) {
            const pugi::xml_attribute id = part.attribute("id");
            if (!id || !IsSplitPart(id.value())) continue;
            std::ostringstream markup;
            // Raw format adds no indentation or line breaks of its own.
            part.print(markup, "", pugi::format_raw);
            engine::Log::Info(markup.str());
            // Id and markup are added together, so the two lists keep matching indexes.
            out.partIds.push_back(id.value());
            out.ListPath.push_back(markup.str());
        }
    }
    return out;
}

}  // namespace svg_authoring
