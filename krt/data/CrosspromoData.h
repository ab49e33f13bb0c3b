#pragma once
#include "krt/data/BackFillData.h"
#include "krt/data/FeaturedData.h"
#include "krt/data/IconData.h"

#include <memory>

namespace krt::data {

// The holder's container of the three cross-promotion plans; each absent until set.
struct CrosspromoData {
    std::shared_ptr<const krt::data::BackFillData> BackFillData;
    std::shared_ptr<const krt::data::FeaturedData> FeaturedData;
    std::shared_ptr<const krt::data::IconData> IconData;
};

} // namespace krt::data
