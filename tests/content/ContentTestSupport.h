#pragma once
// A started game with its local state loaded, a content host on loopback, and the client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TKGameManager.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ImageConversion.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "tests/content/ContentServer.h"
#include "tests/data/DataTestSupport.h"

inline std::string Png(int w, int h, engine::Color32 c) {
    auto bytes =
        engine::ImageConversion::EncodePNG(w, h, std::vector<engine::Color32>(size_t(w) * h, c));
    return std::string(bytes.begin(), bytes.end());
}

// A preview bundle as the picture importer makes it: a quad sprite over its texture.
inline std::string PreviewBundle(engine::Color32 c = {200, 10, 10, 255}) {
    engine::SpritePayload s;
    s.rect = {0, 0, 8, 8};
    s.pivot = {4, 4};
    s.pixelsPerUnit = 100;
    s.boundsExtents = {0.04f, 0.04f};
    s.vertices = {{-0.04f, -0.04f}, {0.04f, -0.04f}, {0.04f, 0.04f}, {-0.04f, 0.04f}};
    s.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    s.triangles = {0, 1, 2, 2, 3, 0};
    s.textureName = "p_texture";
    engine::BundleWriter w;
    EXPECT_TRUE(w.AddSprite("p", s));
    EXPECT_TRUE(w.AddTexture("p_texture", Png(8, 8, c)));
    return w.ToMemory().value_or("");
}

class ContentClientTest : public ::testing::Test {
  protected:
    void TearDown() override {
        TKGameManager::GetLanStringVersion = nullptr;
        TKGameManager::ChangeLanStringManager = nullptr;
        TKGameManager::AddL2LanguageSourceData = nullptr;
        TKGameManager::ShowCompensataTip = nullptr;
        TKGameManager::NotifyS3UpdateReceived = nullptr;
        Torvesk::CWNotificationDelegateCenter::removeAllEventListener();
    }
    // The client pointed at the loopback host; it starts with the next frame.
    TKGameManager* Make() {
        manager = engine::GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
        manager->settings.ServerVersionPath = server.Base() + "/version";
        manager->settings.ServerVersionJsonPath = server.Base();
        manager->settings.RequestTimeout = 5;
        return manager;
    }
    // The client with only the bundle base set: no table requests, so the host sees bundle
    // paths alone.
    TKGameManager* MakeBundleClient() {
        manager = engine::GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
        manager->settings.RequestTimeout = 5;
        manager->settings.ServerPath = server.Base() + "/b/Android/";
        return manager;
    }
    engine::HttpClient& client() { return h.engine().Service<engine::HttpClient>(); }
    // Steps frames until no request is left in flight.
    void Settle() {
        h.Step();
        ASSERT_TRUE(h.StepUntil(
            [&] {
                client().WaitForActivity(5);
                return client().pending() == 0;
            },
            5000));
    }
    template <class F>
    bool StepUntil(F&& done) {
        return h.StepUntil(
            [&] {
                client().WaitForActivity(5);
                return done();
            },
            5000);
    }
    // The requests whose path starts with `prefix`, in order.
    std::vector<std::string> Asked(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& r : server.Requests())
            if (r.rfind(prefix, 0) == 0) out.push_back(r);
        return out;
    }

    ContentServer server;  // outlives the game, so the game's transfers end first
    DataHarness h;
    TKGameManager* manager = nullptr;
};
