#pragma once
#include "core/content/IContentService.h"
#include "engine/Component.h"

namespace core {

// A scene element that adapts itself to the content service: refreshed when it starts and at every
// enabling after that.
class AbstractAnyVersionElement : public engine::Component {
public:
    explicit AbstractAnyVersionElement(IContentService& contentService) : _contentService(contentService) {}

protected:
    void Start() override;
    void OnEnable() override;
    virtual void Refresh() {}

    IContentService& _contentService;
    bool _isInitiated = false;
};

} // namespace core
