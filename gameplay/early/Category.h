#pragma once

namespace gameplay::early {

// The categories of the earlier controllers, older than CategoryID.
enum class Category { none = 0, numbers = 1, forms = 2, colors = 3, plants = 4, animals = 5, transport = 6, profesions = 7 };

} // namespace gameplay::early
