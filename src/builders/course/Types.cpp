#include "builders/course/Types.h"

#include "builders/course/CourseBuilder.h"
#include "builders/course/GroundShadows.h"
#include "builders/course/RidingLine.h"
#include "builders/scenery/Model.h"
#include "engine/scene/ObjectBuilders.h"

void RegisterCourseTypes() {
    RegisterTypes<GroundShadows, RidingLine>();
    ObjectBuilders::Register("course", BuildCourse);
    Resources::Provide<Mesh>(std::string(Model::kFolder), [](const std::string& path) {
        return std::make_shared<Mesh>(Resources::Require<Model>(path)->mesh);
    });
}
