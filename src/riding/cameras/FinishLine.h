#pragma once

class Transform;

namespace TQ_SnowboardGame {

/// Implemented by the component that ends a run, so that the closing shot can keep to one side of the finish.
class FinishLine {
public:
    /// Its right axis runs along the line.
    virtual const Transform& FinishTransform() const = 0;

protected:
    ~FinishLine() = default;
};

} // namespace TQ_SnowboardGame
