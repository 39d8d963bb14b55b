/*
 * Splits a drawing into part files and shows them as image layers in a tool scene. Start hands
 * Path to LoadXML, which replaces Head, ListPath and source_ together and then runs WriteXML and
 * ShowSVG as the flags ask. Both writers build on those members, so a successful LoadXML has to
 * come before them. The preview does not draw the split markup: its sprites are looked up by name,
 * and ListPath only decides how many layers there are. The layers are filled later, by a routine
 * that ShowSVG starts last.
 */
#include "tools/svg-authoring/CWSVGSources.h"

#include "engine/bundle/SpritePayload.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "tools/picture-import/ImportError.h"
#include "tools/picture-import/XmlDocument.h"
#include "tools/svg-authoring/SvgSplit.h"
#include "tools/svg-authoring/ToolOutputs.h"

namespace Calderwyn {
namespace {

// A file that is not found or not read gives null without a message here; one that is read but
// does not decode also leaves a warning.
engine::SpritePtr ResourceSprite(const std::string& path) {
    const auto file = engine::Resources::Find(path);
    const auto bytes = file ? engine::ReadFile(*file) : std::nullopt;
    if (!bytes) return nullptr;
    engine::SpritePayload payload;
    std::string error;
    if (!engine::DecodeSpritePayload(*bytes, payload, error)) {
        engine::Log::Warning("CWSVGSources: " + file->string() + ": " + error);
        return nullptr;
    }
    return payload.ToSprite(path, nullptr);
}

}  // namespace

void CWSVGSources::Start() {
    LoadXML(Path);
}

std::string CWSVGSources::DataPath(const std::string& relative) const {
    return engine::Paths::Current().data.string() + relative;
}

bool CWSVGSources::LoadXML(const std::string& filepath) {
    // The source is only read: its "xml:space" markers are dropped from the text in memory.
    const std::string source = DataPath(filepath);
    svg_authoring::SplitDrawing split;
    try {
        split = svg_authoring::SplitSvg(picture_import::ReadSourceFile(source));
    } catch (const picture_import::ImportError& e) {
        engine::Log::Error("CWSVGSources: " + source + ": " + e.what());
        return false;
    }
    // Reached only after a successful split, so an unreadable drawing leaves the previous parts in
    // place. The path is kept because both writers pass it on as the source.
    source_ = source;
    Head = std::move(split.Head);
    ListPath = std::move(split.ListPath);
    if (Flag_Write && !WriteXML()) return false;
    if (Flag_show) ShowSVG();
    return true;
}

int CWSVGSources::GetPathCount(const std::string& filePath) {
    // This is the full LoadXML, so with the flags set it also writes files and adds layers.
    LoadXML(filePath);
    return static_cast<int>(ListPath.size());
}

bool CWSVGSources::WriteXML() {
    // All parts are gathered first and handed over in one call, so they are checked as a set
    // before writing starts.
    std::vector<picture_import::OutputFile> files;
    for (size_t i = 0; i < ListPath.size(); ++i)
        files.push_back({DataPath(SavePath + std::to_string(i) + ".svg"),
                         svg_authoring::PartDrawing(Head, ListPath[i])});
    std::string error;
    if (!svg_authoring::WriteToolOutputs(files, source_, Flag_Force, error)) {
        engine::Log::Error("CWSVGSources: " + error);
        return false;
    }
    for (const auto& f : files) engine::Log::Info("fileName:" + f.first.string());
    return true;
}

// fileName is used as given, without the data folder that WriteXML puts in front of SavePath.
bool CWSVGSources::WriteXMLFile(const std::string& fileName, const std::string& part) {
    std::string error;
    if (!svg_authoring::WriteToolOutputs({{fileName, svg_authoring::PartDrawing(Head, part)}},
                                         source_, Flag_Force, error)) {
        engine::Log::Error("CWSVGSources: " + error);
        return false;
    }
    engine::Log::Info("fileName:" + fileName);
    return true;
}

void CWSVGSources::ShowSVG() {
    engine::GameObject* root = GraphRoot.Get();
    if (!root) root = gameObject();
    for (size_t i = 0; i < ListPath.size(); ++i) {
        engine::GameObject* layer = LayerTemplate.empty()
                                        ? nullptr
                                        : engine::Templates::Get().Instantiate(LayerTemplate, root);
        CWSVGIMAGE* image = layer ? layer->GetComponent<CWSVGIMAGE>() : nullptr;
        if (!image) {
            // A template instance without a CWSVGIMAGE is of no use here, so it is destroyed and a
            // plain layer takes its place.
            if (layer) engine::Destroy(layer);
            layer = engine::CreateUIObject("Layer" + std::to_string(i), root);
            // Anchors at opposite corners, with the zero offsets set below, stretch the layer over
            // its parent.
            engine::RectOf(layer)->SetAnchors({0, 0}, {1, 1});
            image = layer->AddComponent<CWSVGIMAGE>();
        }
        engine::RectTransform* rt = engine::RectOf(layer);
        rt->SetLocalScale({1, 1, 1});
        rt->SetLocalPosition({0, 0, 0});
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
        layer->SetActive(true);
        const std::string name = LoadPath + std::to_string(i);
        image->SetSprite(LoadSprite ? LoadSprite(name) : ResourceSprite(name));
        // No masks: a line layer, drawn in its own colours without regions.
        image->ReadData(static_cast<int>(i), 0, true, 2048, 2048, false);
        listsvg.emplace_back(image);
    }
    StartRoutine(FillAllLater());
}

engine::Routine CWSVGSources::FillAllLater() {
    co_await engine::WaitSeconds(1);
    // A layer may be gone after the wait, so each reference is resolved again and skipped when
    // null.
    for (const auto& layer : listsvg)
        if (CWSVGIMAGE* image = layer.Get()) image->FillAll();
}

}  // namespace Calderwyn
