#pragma once

namespace gameplay {

// Whether a sub-category is open at once (Free) or opens after a rewarded advert (Ads).
enum class ContentType { None = 0, Free = 1, Ads = 2 };

} // namespace gameplay
