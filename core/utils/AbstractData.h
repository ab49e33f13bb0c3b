#pragma once
#include <string>
#include <utility>

namespace core::utils {

// An id with a description, fixed when made.
class AbstractData {
public:
    AbstractData(int id, std::string description) : _id(id), _description(std::move(description)) {}
    virtual ~AbstractData() = default;
    int Id() const { return _id; }
    const std::string& Description() const { return _description; }

private:
    int _id;
    std::string _description;
};

// The same pair as authored data: both fields set from outside.
struct DataBind {
    int Id = 0;
    std::string Description;
};

} // namespace core::utils
