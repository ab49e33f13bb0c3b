#pragma once
#include "engine/Component.h"

#include <string>

namespace frontend {

// One page of the questionnaire; this class is also the greeting page. The name and result texts are
// fixed per page; nothing reads them.
class CustomizationStage : public engine::Component {
public:
    virtual std::string StageName() const { return "Hello"; }
    virtual std::string StageResult() const { return "start"; }
    virtual bool NeedToShow() const { return true; }
};

} // namespace frontend
