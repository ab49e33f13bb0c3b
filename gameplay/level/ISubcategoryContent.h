#pragma once
#include "gameplay/config/ContentType.h"

namespace gameplay {

// Whether a sub-category is open or needs a rewarded advert. Answered by the category configuration of the
// front end once it is bound; a level scene without it treats every sub-category as open.
class ISubcategoryContent {
public:
    virtual ~ISubcategoryContent() = default;
    virtual ContentType GetContentTypeForSubcategory(int subCategory) const = 0;
};

} // namespace gameplay
