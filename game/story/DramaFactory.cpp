/*
 * Creates the scene at the root and returns a non-null handle whose use count is 0, so a weak_ptr
 * taken from it is already expired.
 */
#include "game/story/DramaFactory.h"

#include "game/story/DramaView.h"

namespace Project {

std::shared_ptr<Orvane::Core::IModel> DramaFactory::Instantiate(DramaKind kind, int index) {
    DramaView& view = DramaView::Create(kind, index, nullptr);
    return std::shared_ptr<Orvane::Core::IModel>(std::shared_ptr<void>(), &view);
}

}  // namespace Project
