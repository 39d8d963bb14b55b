/*
 * Plain data for themes, banners, popups and recommended batches, each table with a ToJson and
 * FromJson pair that converts it as a whole. The fields are public, so the rules noted on them are
 * for the calling code to keep.
 */
#pragma once
// Themes: collections of pictures, free or bought with tokens.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "engine/serialization/Json.h"

// Stored in JSON as its number: new values can be added, but the existing ones must stay as they
// are.
enum class ThemeCostType { None = 0, Token = 1 };

class ThemeGraph {
  public:
    int CostValue = 0;  // 0: open whatever the theme's state
    // May be null; ToJson then writes null in its place.
    CGraphDataPtr GraphData;
    std::string ThemeID;
};

class ThemeData {
  public:
    std::string ID;
    std::string NameID;
    ThemeCostType CostType = ThemeCostType::None;
    int CostValue = 0;
    GraphLocation Location = GraphLocation::Internet;
    std::vector<ThemeGraph> ListGraph;
};
using ThemeDataPtr = std::shared_ptr<ThemeData>;

class ThemeDataMananger {
  public:
    // No entry may be null, since ToJson reads through each one.
    std::vector<ThemeDataPtr> ListTheme;  // the last is the latest
    int Version = 0;

    engine::Json ToJson() const;
    static std::optional<ThemeDataMananger> FromJson(const std::string& text);
};

enum class TopBannerType { Facebook = 1, New = 2, Editor = 3, Rank = 4, MonthDaily = 5, Theme = 6 };

class TopBannerData {
  public:
    // The braces make this 0, which is none of the TopBannerType values, so a banner whose type
    // was not read matches none of them.
    TopBannerType bannerType{};
    GraphCategory category{};
    std::string ImageUrl;
    GraphLocation Location{};
    std::string StringHelper;
};

class TopBanner {
  public:
    std::vector<TopBannerData> ListTopBanner;

    engine::Json ToJson() const;
    static std::optional<TopBanner> FromJson(const std::string& text);
};

enum class PopupType { None = 0, Theme = 1, Notification = 2 };

class PopupData {
  public:
    std::string ID;
    PopupType popup = PopupType::None;
};

class PopupDataManager {
  public:
    int Version = 0;
    std::vector<PopupData> ListData;

    engine::Json ToJson() const;
    static std::optional<PopupDataManager> FromJson(const std::string& text);
};

// The older batches of recommended pictures.
class ListGraphData {
  public:
    std::vector<CGraphDataPtr> ListGraph;
    void AddGraph(const CGraphDataPtr& data) { ListGraph.push_back(data); }
};
using ListGraphDataPtr = std::shared_ptr<ListGraphData>;

class RecommendGraphData {
  public:
    // Shared pointers, so a batch handed out by GetGraphDatas stays valid when the vector grows.
    std::vector<ListGraphDataPtr> ListGraph;

    // Counted from 1; past the end a new empty batch is appended and returned.
    ListGraphDataPtr GetGraphDatas(int index);
    engine::Json ToJson() const;
    static std::optional<RecommendGraphData> FromJson(const std::string& text);
};
