/*
 * Moves a shot along a list of points worked out at launch. SetTargetPosition in the base stores
 * both ends and calls OnStart, which fills the list; each Fly then consumes one point, and the
 * base tests for hits there.
 */
#include "game/towers/ProjectileViewArc.h"

#include "engine/audio/SoundManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/scene/Transform.h"
#include "game/data/VectorExtensions.h"
#include "game/towers/Ballitics.h"

namespace Project {

void ProjectileViewArc::Bind(ProjectileViewArc& view, Engine::FieldReader& fields) {
    ProjectileView::Bind(view, fields);
    fields.Read("speed", view.speed);
}

void ProjectileView_Shell::Register() {
    Engine::ComponentRegistry::Register<ProjectileView_Shell>(
        "ProjectileView_Shell", [](ProjectileView_Shell& view, Engine::FieldReader& fields) {
            ProjectileViewArc::Bind(view, fields);
        });
}

void ProjectileView_Toast::Register() {
    Engine::ComponentRegistry::Register<ProjectileView_Toast>(
        "ProjectileView_Toast", [](ProjectileView_Toast& view, Engine::FieldReader& fields) {
            ProjectileViewArc::Bind(view, fields);
        });
}

void ProjectileViewArc::OnStart() {
    index = 0;
    // The inverse makes speed shorten the flight: over a distance of 8, speed 1 gives a total of 1
    // and speed 2 gives 0.5, so about half as many points.
    Ballitics::Calculate(startPosition, targetPosition, 1.0f / speed, 1.0f, trajectory);
}

bool ProjectileViewArc::Fly() {
    // Ends the flight one step after the last point, so the landing spot still gets its hit test.
    if (index >= trajectory.size()) {
        Dispose();
        return false;
    }
    transform().SetPosition(trajectory[index]);
    // With 10 points the last turn is at index 7, towards point 8.
    if (FacesPath() && index + 2 < trajectory.size()) {
        VectorExtensions::LookAtObjectInYPlane(transform(), trajectory[index + 1]);
    }
    ++index;
    return true;
}

void ProjectileViewArc::OnHit(EnemyView&, Engine::Collider&) {
    Engine::SoundManager::Instance().PlayLocalSound("KetchupHit");
}

}  // namespace Project
