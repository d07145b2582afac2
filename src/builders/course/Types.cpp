#include "builders/course/Types.h"

#include <mutex>

#include "builders/course/CourseBuilder.h"
#include "builders/course/GroundShadows.h"
#include "builders/course/RidingLine.h"
#include "builders/scenery/Model.h"
#include "engine/scene/ObjectBuilders.h"

namespace {

/// A restart or a replay loads the same course again, and painting its shadows and sky is most of a load.
Json BuildOrReuseCourse(const Json& description) {
    static std::mutex mutex;
    static Json lastDescription;
    static Json lastCourse;

    const std::scoped_lock lock(mutex);
    if (lastCourse.IsNull() || description != lastDescription) {
        lastCourse = Json(); // let go first, so that two courses are never in memory at once
        lastCourse = BuildCourse(description);
        lastDescription = description;
    }
    return lastCourse;
}

} // namespace

void RegisterCourseTypes() {
    RegisterTypes<GroundShadows, RidingLine>();
    ObjectBuilders::Register("course", BuildOrReuseCourse);
    Resources::Provide<Mesh>(std::string(Model::kFolder), [](const std::string& path) {
        return std::make_shared<Mesh>(Resources::Require<Model>(path)->mesh);
    });
}
