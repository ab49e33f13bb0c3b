#pragma once
#include "core/files/FileManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Resources.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace filestest {

// A FileManager configured on a fresh data folder with a resource root of its own, reset afterwards so
// no test sees another's configuration.
class CacheFolder : public testing::Test {
protected:
    void SetUp() override {
        _resources = std::make_unique<engine::Resources>(std::vector<std::filesystem::path>{folder / "resources"});
        core::utils::FileManager::Configure(folder / "data", _resources.get());
    }
    void TearDown() override { core::utils::FileManager::Reset(); }

    std::filesystem::path CacheFile(std::string_view path) const { return folder / "data/AppCache" / path; }
    // The file's bytes as they lie on disk, read without the code under test.
    std::string Raw(std::string_view path) const { return engine::ReadFile(CacheFile(path)).value_or("<missing>"); }
    void WriteRaw(std::string_view path, std::string_view bytes) const {
        folder.Write("data/AppCache/" + std::string(path), bytes);
    }
    void WriteResource(std::string_view path, std::string_view text) const {
        folder.Write("resources/" + std::string(path), text);
    }

    storagetest::TempFolder folder;

private:
    std::unique_ptr<engine::Resources> _resources;
};

} // namespace filestest
