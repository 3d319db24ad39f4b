#include "platform/ui/Component.h"

#include "platform/ui/Form.h"

namespace orvik {

TComponent::TComponent(TForm* owner, std::string name) : owner_(owner), name_(std::move(name))
{
    if (owner_ && !name_.empty()) owner_->RegisterComponent(this);
}

TComponent::~TComponent()
{
    if (owner_ && !name_.empty()) owner_->UnregisterComponent(this);
}

} // namespace orvik
