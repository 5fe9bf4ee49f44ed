/*
 * Appends line segments to the caller's list: first the outline of each nav mesh polygon, then the
 * path of each agent. Navigation state is only read, through NavMeshSurface. Without a mesh the
 * outlines are skipped, but the agents are still visited.
 */
#include "engine/navigation/NavigationDebug.h"

#include <DetourNavMesh.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"

namespace Engine {

void NavigationDebug::CollectLines(std::vector<DebugLine>& lines) {
    const Color meshColor{0.3f, 0.6f, 1.0f, 1};
    const Color pathColor{1.0f, 0.5f, 0.0f, 1};
    // Slightly above the ground so the lines are not hidden by it.
    const glm::vec3 lift(0, 0.05f, 0);
    if (const dtNavMesh* mesh = NavMeshSurface::navMesh()) {
        for (int t = 0; t < mesh->getMaxTiles(); ++t) {
            const dtMeshTile* tile = mesh->getTile(t);
            // Detour numbers tile slots up to a fixed maximum, and a slot without a header holds
            // no polygons.
            if (!tile || !tile->header) {
                continue;
            }
            for (int p = 0; p < tile->header->polyCount; ++p) {
                const dtPoly& poly = tile->polys[p];
                for (int v = 0; v < poly.vertCount; ++v) {
                    const float* a = &tile->verts[poly.verts[v] * 3];
                    // The modulo closes the outline: with 4 vertices, v = 3 joins vertex 3 to
                    // vertex 0.
                    const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                    lines.push_back(
                        {glm::vec3(a[0], a[1], a[2]) + lift, glm::vec3(b[0], b[1], b[2]) + lift, meshColor});
                }
            }
        }
    }
    std::vector<glm::vec3> corners;
    for (const NavMeshAgent* agent : NavMeshSurface::agents()) {
        agent->pathCorners(corners);
        // Starting at 1 gives n - 1 segments for n corners, so none for an empty or single-corner
        // path.
        for (size_t i = 1; i < corners.size(); ++i) {
            lines.push_back({corners[i - 1] + lift, corners[i] + lift, pathColor});
        }
    }
}

}  // namespace Engine
