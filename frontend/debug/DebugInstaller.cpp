/*
 * Makes one panel serve both as DebugPanel and as core::IDebugGameActions, so code that knows just
 * the interface reaches the same action strip.
 */
#include "frontend/debug/DebugInstaller.h"

#include "engine/Container.h"
#include "frontend/debug/DebugFactory.h"
#include "frontend/debug/DebugPanel.h"
#include "frontend/debug/PopupsDefaultParams.h"

namespace frontend {

void DebugInstaller::Install(engine::Container& container, std::optional<engine::TemplateBuilder> panelTemplate) {
    container.Bind<DebugFactory>()
        .FromFactory([](engine::Container& c) { return std::make_unique<DebugFactory>(c); })
        .AsSingle();
    container.Bind<PopupsDefaultParams>().AsSingle();
    auto binding = container.BindInterfacesAndSelfTo<DebugPanel, core::IDebugGameActions>();
    // The resource path finds a builder through RegisterDebugPanelTemplate, so that has to run
    // before the panel is made from it.
    if (panelTemplate) binding.FromTemplate(std::move(*panelTemplate));
    else binding.FromTemplateResource(DebugPanelTemplatePath);
    binding.AsSingle().AsInitializable().WithInitializeOrder(PanelInitializeOrder);
}

} // namespace frontend
