/*
 * Advances animation sources once a frame. A source enters the system's list at its first
 * activation and stays there while it is switched off, to be skipped until it is active again.
 */
#include "engine/animation/AnimationSource.h"

#include <utility>

#include "engine/scene/Engine.h"

class AnimationSystem : public System {
public:
    void Add(AnimationSource& source) {
        // The flag keeps a source that is activated again from being listed, and so advanced,
        // twice.
        if (!std::exchange(source.m_listed, true))
            m_sources.push_back(&source);
    }

    void Animate() override {
        // By index, since an animation event may activate further sources.
        for (std::size_t index = 0; index < m_sources.size(); ++index) {
            AnimationSource* source = m_sources[index];
            if (source && source->IsActive())
                Log::Guard([&] { source->Advance(source->m_unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
        }
        // Removal waits for the end of the loop, since it shifts the indices.
        std::erase_if(m_sources, [](Handle<AnimationSource> source) { return !source; });
    }

private:
    std::vector<Handle<AnimationSource>> m_sources;
};

void AnimationSource::Describe(TypeBuilder<AnimationSource>& type) {
    type.Name("AnimationSource").Base<Component>();
    type.Field("unscaledTime", &AnimationSource::m_unscaledTime);
}

void AnimationSource::OnActivate() {
    Engine::Get<AnimationSystem>().Add(*this);
}
