/*
 * Answers ray, nearest-point and overlap queries on world-space shapes. Spheres and capsules are
 * one case, a core segment with a radius, so their overlap tests compare a squared distance with a
 * squared reach; boxes and meshes meet each other in a separating-axis test on small point sets.
 * Overlaps compares bounds first and then takes one of these two routes. UpdateBounds has to run
 * after the geometry changes and before Overlaps, which relies on the bounds, triangle boxes and
 * normals it stored; rays and nearest points are worked out from the geometry itself.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// Compared with squared lengths in some tests and plain lengths in others; as a squared length it
// cuts off at about 0.0003 units.
constexpr float epsilon = 1e-7f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Projects p on the line through a and b and clamps the result to the ends. A segment of almost no
// length gives a, which avoids a division by zero and lets a sphere pass as a capsule with a == b.
glm::vec3 ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ab = b - a;
    float length2 = glm::dot(ab, ab);
    if (length2 < epsilon) {
        return a;
    }
    return a + ab * Clamp01(glm::dot(p - a, ab) / length2);
}

// Squared distance between segments p1q1 and p2q2.
float SegmentSegmentDistance2(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                              const glm::vec3& q2) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    // Either segment may be a point, since spheres arrive here as zero-length segments; each such
    // case is split off before its squared length is divided by.
    if (a <= epsilon && e <= epsilon) {
        return glm::dot(r, r);
    }
    if (a <= epsilon) {
        t = Clamp01(f / e);
    } else {
        float c = glm::dot(d1, r);
        if (e <= epsilon) {
            s = Clamp01(-c / a);
        } else {
            float b = glm::dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments have a denominator near zero and many equally near pairs, so s = 0
            // is as good a start as another; t and the clamps below finish the job.
            s = denom > epsilon ? Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped the old s no longer fits it and is solved again for that end. For
            // (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), s is clamped from 1.5 to 1, t comes out as -0.5
            // and becomes 0, s stays 1, and the squared distance is 2.
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    glm::vec3 diff = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(diff, diff);
}

// Finds which region of the triangle p projects into: a corner, an edge or the face. Corners and
// edges are ruled out first, so the last lines can use barycentric weights without clamping them.
glm::vec3 ClosestOnTriangle(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) {
        return a;
    }
    glm::vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) {
        return b;
    }
    // vc, vb and va are the unnormalised barycentric weights of c, b and a. A weight of zero or
    // less puts p on the outer side of the opposite edge, and the two sign checks beside it keep
    // the projection between that edge's ends.
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        return a + ab * (d1 / (d1 - d3));
    }
    glm::vec3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) {
        return c;
    }
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        return a + ac * (d2 / (d2 - d6));
    }
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    // The three weights add up to the squared length of cross(ab, ac), so a triangle with area is
    // needed for this division.
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Two-sided ray-triangle intersection; the distance along a unit direction.
std::optional<float> RayTriangle(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& a,
                                 const glm::vec3& b, const glm::vec3& c) {
    glm::vec3 e1 = b - a, e2 = c - a;
    glm::vec3 p = glm::cross(direction, e2);
    float det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the plane or the triangle has no
    // area. Its sign is ignored, which is what makes the test two-sided.
    if (std::fabs(det) < 1e-12f) {
        return std::nullopt;
    }
    float inv = 1.0f / det;
    glm::vec3 s = origin - a;
    float u = glm::dot(s, p) * inv;
    // u and v are the weights of b and c; the hit is inside when neither is negative and their sum
    // is at most 1.
    if (u < 0 || u > 1) {
        return std::nullopt;
    }
    glm::vec3 q = glm::cross(s, e1);
    float v = glm::dot(direction, q) * inv;
    if (v < 0 || u + v > 1) {
        return std::nullopt;
    }
    float t = glm::dot(e2, q) * inv;
    if (t < 0) {
        return std::nullopt;
    }
    return t;
}

bool SegmentHitsTriangle(const glm::vec3& p, const glm::vec3& q, const glm::vec3& a, const glm::vec3& b,
                         const glm::vec3& c) {
    glm::vec3 d = q - p;
    float length = glm::length(d);
    // A point has no direction to normalise. Reporting no hit is harmless to
    // SegmentTriangleDistance2, which measures the end points anyway.
    if (length < epsilon) {
        return false;
    }
    auto t = RayTriangle(p, d / length, a, b, c);
    return t && *t <= length;
}

// The triangle's normal and its in-plane edge normals are separating axes for a triangle and a swept
// sphere; a gap wider than the radius on one of them rules the pair out at a fraction of the exact test.
bool RoundSeparatedFromTriangle(const glm::vec3& p, const glm::vec3& q, float r, const glm::vec3* tri,
                                const glm::vec3& normal) {
    auto separated = [&](const glm::vec3& axis) {
        const float p0 = glm::dot(tri[0], axis), p1 = glm::dot(tri[1], axis), p2 = glm::dot(tri[2], axis);
        const float s0 = glm::dot(p, axis), s1 = glm::dot(q, axis);
        const float gap =
            std::max(std::min(s0, s1) - std::max({p0, p1, p2}), std::min({p0, p1, p2}) - std::max(s0, s1));
        // The axis is not unit length, so gap is too large by the axis length and the radius is
        // scaled to match instead of taking a root. With an axis of length 2 and r = 1, a gap of
        // 1.5 is really 0.75: 2.25 > 4 fails and the pair stays. The sign check comes first
        // because squaring would turn an overlap into a gap.
        return gap > 0 && gap * gap > r * r * glm::dot(axis, axis);
    };
    if (separated(normal)) {
        return true;
    }
    for (int i = 0; i < 3; ++i) {
        if (separated(glm::cross(normal, tri[(i + 1) % 3] - tri[i]))) {
            return true;
        }
    }
    return false;
}

// When the segment does not cross the face, the nearest pair involves an end of the segment or an
// edge of the triangle, so two point tests and three edge tests cover it.
float SegmentTriangleDistance2(const glm::vec3& p, const glm::vec3& q, const glm::vec3* tri) {
    if (SegmentHitsTriangle(p, q, tri[0], tri[1], tri[2])) {
        return 0;
    }
    auto pointDistance2 = [&](const glm::vec3& point) {
        glm::vec3 d = point - ClosestOnTriangle(point, tri[0], tri[1], tri[2]);
        return glm::dot(d, d);
    };
    float best = std::min(pointDistance2(p), pointDistance2(q));
    for (int i = 0; i < 3; ++i) {
        best = std::min(best, SegmentSegmentDistance2(p, q, tri[i], tri[(i + 1) % 3]));
    }
    return best;
}

glm::vec3 ClosestOnBox(const ColliderShape& box, const glm::vec3& point) {
    // The axes are orthonormal, so the transpose is the inverse rotation. A point inside the box
    // is left unchanged by the clamp and so has distance 0.
    glm::vec3 local = glm::transpose(box.axes) * (point - box.centre);
    local = glm::clamp(local, -box.halfSize, box.halfSize);
    return box.centre + box.axes * local;
}

float PointBoxDistance2(const ColliderShape& box, const glm::vec3& point) {
    glm::vec3 d = point - ClosestOnBox(box, point);
    return glm::dot(d, d);
}

// Slab test in the box's frame; entry distance and the entered face's axis, or none.
std::optional<ColliderShape::RayHit> RayBox(const ColliderShape& box, const glm::vec3& origin,
                                            const glm::vec3& direction, float maxDistance) {
    glm::mat3 toLocal = glm::transpose(box.axes);
    glm::vec3 o = toLocal * (origin - box.centre);
    glm::vec3 d = toLocal * direction;
    float tNear = -std::numeric_limits<float>::infinity(), tFar = maxDistance;
    int axis = -1;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // the slab, and otherwise the slab sets no limit. This also avoids dividing by zero.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < -box.halfSize[i] || o[i] > box.halfSize[i]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (-box.halfSize[i] - o[i]) / d[i];
        float t2 = (box.halfSize[i] - o[i]) / d[i];
        // Moving along +axis the ray enters through the negative face, whose outward normal is
        // -axis; moving the other way the two distances swap and so does the sign. With half size
        // 1, origin (-3,0,0) and direction +x, t1 = 2, t2 = 4 and the normal is -x.
        float faceSign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            faceSign = 1;
        }
        if (t1 > tNear) {
            tNear = t1;
            axis = i;
            sign = faceSign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) {
            return std::nullopt;
        }
    }
    // A negative entry distance means the origin is inside the box or past it. SegmentBoxDistance2
    // copes with the inside case by measuring its start point as well.
    if (axis < 0 || tNear < 0 || tNear > maxDistance) {
        return std::nullopt;
    }
    return ColliderShape::RayHit{tNear, box.axes[axis] * sign};
}

std::optional<float> RaySphere(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& centre,
                               float radius) {
    glm::vec3 oc = origin - centre;
    float b = glm::dot(oc, direction);
    float c = glm::dot(oc, oc) - radius * radius;
    // An origin inside or on the sphere gives no hit.
    if (c <= 0) {
        return std::nullopt;
    }
    // The quadratic for a unit direction, with b as half the usual linear term. From 5 units away,
    // aimed at the centre of a sphere of radius 1: b = -5, c = 24, h = 1, and the distance is 5 -
    // 1 = 4. A positive b means the centre lies behind the origin.
    float h = b * b - c;
    if (h < 0 || b > 0) {
        return std::nullopt;
    }
    return -b - std::sqrt(h);
}

std::optional<float> RayCapsule(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& pa,
                                const glm::vec3& pb, float radius) {
    glm::vec3 axis = pb - pa;
    float axisLength2 = glm::dot(axis, axis);
    if (axisLength2 < epsilon) {
        return RaySphere(origin, direction, pa, radius);
    }
    // Starting inside is ruled out here for the body and both caps at once; the steps below depend
    // on the origin being outside.
    glm::vec3 toOrigin = origin - ClosestOnSegment(origin, pa, pb);
    if (glm::dot(toOrigin, toOrigin) <= radius * radius) {
        return std::nullopt;
    }
    glm::vec3 oa = origin - pa;
    float bard = glm::dot(axis, direction), baoa = glm::dot(axis, oa);
    float rdoa = glm::dot(direction, oa), oaoa = glm::dot(oa, oa);
    // Quadratic for the infinite cylinder around the core, multiplied through by the squared axis
    // length so that the axis needs no normalising. The term a falls to zero when the ray runs
    // along the axis, and then the caps decide.
    float a = axisLength2 - bard * bard;
    float b = axisLength2 * rdoa - baoa * bard;
    float c = axisLength2 * oaoa - baoa * baoa - radius * radius * axisLength2;
    float h = b * b - a * c;
    if (h >= 0 && a > epsilon) {
        float t = (-b - std::sqrt(h)) / a;
        float y = baoa + t * bard;
        // y is the hit's position along the axis times the axis length, so the body spans 0 to
        // axisLength2. A negative t here means the ray has already left the capsule behind: the
        // shape is convex and the origin is outside, so no cap can be ahead.
        if (y > 0 && y < axisLength2) {
            return t >= 0 ? std::optional<float>(t) : std::nullopt;
        }
    }
    // The body was missed or hit beyond an end: the cap decides.
    auto capA = RaySphere(origin, direction, pa, radius);
    auto capB = RaySphere(origin, direction, pb, radius);
    // Both spheres lie within the capsule, so the nearer entry is where the ray first meets it.
    if (capA && capB) {
        return std::min(*capA, *capB);
    }
    return capA ? capA : capB;
}

// Separating-axis test of two convex point sets over candidate axes.
struct Polytope {
    // Sized for a box; a triangle fills the first three.
    std::array<glm::vec3, 8> points{};
    int pointCount = 0;
    // A box needs three face normals, a triangle its own normal and three in-plane edge normals.
    // Lengths do not matter, as projections are compared with each other on the same axis.
    std::array<glm::vec3, 4> normals{};
    int normalCount = 0;
    // Needs no count: a box has three edge directions and a triangle three edges.
    std::array<glm::vec3, 3> edges{};
};

Polytope BoxPolytope(const ColliderShape& box) {
    Polytope result;
    for (int i = 0; i < 8; ++i) {
        // The low three bits of i choose the side on x, y and z: i = 5 is binary 101 and gives
        // (+1, -1, +1).
        glm::vec3 corner((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        result.points[i] = box.centre + box.axes * (corner * box.halfSize);
    }
    result.pointCount = 8;
    for (int i = 0; i < 3; ++i) {
        result.normals[i] = box.axes[i];
        result.edges[i] = box.axes[i];
    }
    result.normalCount = 3;
    return result;
}

Polytope TrianglePolytope(const glm::vec3* tri, const glm::vec3& normal) {
    Polytope result;
    result.pointCount = 3;
    result.normals[0] = normal;
    result.normalCount = 4;
    for (int i = 0; i < 3; ++i) {
        result.points[i] = tri[i];
        result.edges[i] = tri[(i + 1) % 3] - tri[i];
        // In-plane edge normals separate coplanar triangles.
        result.normals[i + 1] = glm::cross(normal, result.edges[i]);
    }
    return result;
}

bool SeparatedOn(const Polytope& first, const Polytope& second, const glm::vec3& axis) {
    // Parallel edges have a cross product near zero, whose direction is mostly rounding noise, so
    // such an axis is not allowed to separate anything.
    if (glm::dot(axis, axis) < 1e-12f) {
        return false;
    }
    float minA = std::numeric_limits<float>::max(), maxA = -minA, minB = minA, maxB = -minA;
    for (int i = 0; i < first.pointCount; ++i) {
        float d = glm::dot(first.points[i], axis);
        minA = std::min(minA, d);
        maxA = std::max(maxA, d);
    }
    for (int i = 0; i < second.pointCount; ++i) {
        float d = glm::dot(second.points[i], axis);
        minB = std::min(minB, d);
        maxB = std::max(maxB, d);
    }
    // Strict comparisons, so shapes that just touch count as overlapping.
    return maxA < minB || maxB < minA;
}

// Convex sets are apart exactly when a face normal or a cross product of two edges separates them,
// so one separating axis ends the test. Two boxes try at most 3 + 3 + 9 = 15 axes, a box and a
// triangle 3 + 4 + 9 = 16.
bool PolytopesOverlap(const Polytope& first, const Polytope& second) {
    for (int i = 0; i < first.normalCount; ++i) {
        if (SeparatedOn(first, second, first.normals[i])) {
            return false;
        }
    }
    for (int i = 0; i < second.normalCount; ++i) {
        if (SeparatedOn(first, second, second.normals[i])) {
            return false;
        }
    }
    for (const auto& edgeA : first.edges) {
        for (const auto& edgeB : second.edges) {
            if (SeparatedOn(first, second, glm::cross(edgeA, edgeB))) {
                return false;
            }
        }
    }
    return true;
}

float SegmentBoxDistance2(const ColliderShape& box, const glm::vec3& p, const glm::vec3& q) {
    glm::vec3 d = q - p;
    float length = glm::length(d);
    if (length <= epsilon) {
        return PointBoxDistance2(box, p);
    }
    if (RayBox(box, p, d / length, length)) {
        return 0;
    }
    // The distance to a convex set is convex along the segment: a golden-section search finds its minimum.
    constexpr float ratio = 0.6180339887f;
    // Each round keeps about 0.618 of the interval and reuses one of its two samples, because
    // 0.618 squared is 1 - 0.618: after hi drops to 0.618, the new x2 is 0.382, the old x1. After
    // 28 rounds the interval is near 0.0000014 of the segment.
    float lo = 0, hi = 1;
    float x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo);
    float f1 = PointBoxDistance2(box, p + d * x1), f2 = PointBoxDistance2(box, p + d * x2);
    for (int i = 0; i < 28; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - ratio * (hi - lo);
            f1 = PointBoxDistance2(box, p + d * x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + ratio * (hi - lo);
            f2 = PointBoxDistance2(box, p + d * x2);
        }
    }
    // The search closes in on the ends without sampling them, so they are measured here; this also
    // yields 0 when p starts inside the box.
    return std::min({f1, f2, PointBoxDistance2(box, p), PointBoxDistance2(box, q)});
}

// Each triangle has two entries, its minimum and then its maximum: triangle 3 uses 6 and 7.
bool TriangleBoundsOverlap(const ColliderShape& mesh, size_t triangle, const glm::vec3& lo,
                           const glm::vec3& hi) {
    return glm::all(glm::lessThanEqual(mesh.triangleBounds[2 * triangle], hi)) &&
           glm::all(glm::lessThanEqual(lo, mesh.triangleBounds[2 * triangle + 1]));
}

// The round shape is the segment pq with radius r, and p == q makes it a sphere. Touching counts
// as overlap.
bool RoundOverlapsShape(const glm::vec3& p, const glm::vec3& q, float r, const ColliderShape& other) {
    switch (other.kind) {
        case ColliderShape::Kind::Sphere:
        case ColliderShape::Kind::Capsule: {
            float reach = r + other.radius;
            return SegmentSegmentDistance2(p, q, other.a, other.b) <= reach * reach;
        }
        case ColliderShape::Kind::Box:
            return SegmentBoxDistance2(other, p, q) <= r * r;
        case ColliderShape::Kind::Mesh: {
            glm::vec3 lo = glm::min(p, q) - glm::vec3(r), hi = glm::max(p, q) + glm::vec3(r);
            for (size_t t = 0; t < other.triangleNormals.size(); ++t) {
                const glm::vec3* tri = &other.triangles[3 * t];
                // Ordered from cheap to costly, so the exact distance is computed for few
                // triangles. A mesh is a surface here: a sphere wholly enclosed by it, clear of
                // the triangles, does not overlap.
                if (TriangleBoundsOverlap(other, t, lo, hi) &&
                    !RoundSeparatedFromTriangle(p, q, r, tri, other.triangleNormals[t]) &&
                    SegmentTriangleDistance2(p, q, tri) <= r * r) {
                    return true;
                }
            }
            return false;
        }
    }
    return false;
}

bool MeshOverlapsPolytope(const ColliderShape& mesh, const Polytope& other, const glm::vec3& lo,
                          const glm::vec3& hi) {
    for (size_t t = 0; t < mesh.triangleNormals.size(); ++t) {
        if (TriangleBoundsOverlap(mesh, t, lo, hi) &&
            PolytopesOverlap(TrianglePolytope(&mesh.triangles[3 * t], mesh.triangleNormals[t]), other)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ColliderShape::UpdateBounds() {
    switch (kind) {
        case Kind::Sphere:
        case Kind::Capsule:
            boundsMin = glm::min(a, b) - glm::vec3(radius);
            boundsMax = glm::max(a, b) + glm::vec3(radius);
            break;
        case Kind::Box: {
            // The world extent of a turned box is the sum of its half axes' absolute parts. A box
            // of half size 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x.
            glm::vec3 extent = glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                               glm::abs(axes[2]) * halfSize.z;
            boundsMin = centre - extent;
            boundsMax = centre + extent;
            break;
        }
        case Kind::Mesh:
            // Sizes follow the triangle list, even when it shrinks to nothing: 6 corners give 4
            // box entries and 2 normals. The overlap loops take their triangle count from
            // triangleNormals.
            triangleBounds.resize(triangles.size() / 3 * 2);
            triangleNormals.resize(triangles.size() / 3);
            if (triangles.empty()) {
                boundsMin = boundsMax = centre;
                break;
            }
            boundsMin = boundsMax = triangles[0];
            for (size_t t = 0; t < triangleNormals.size(); ++t) {
                const glm::vec3* tri = &triangles[3 * t];
                triangleBounds[2 * t] = glm::min(tri[0], glm::min(tri[1], tri[2]));
                triangleBounds[2 * t + 1] = glm::max(tri[0], glm::max(tri[1], tri[2]));
                triangleNormals[t] = glm::cross(tri[1] - tri[0], tri[2] - tri[0]);
                boundsMin = glm::min(boundsMin, triangleBounds[2 * t]);
                boundsMax = glm::max(boundsMax, triangleBounds[2 * t + 1]);
            }
            break;
    }
}

std::optional<ColliderShape::RayHit> ColliderShape::Raycast(const glm::vec3& origin,
                                                            const glm::vec3& direction,
                                                            float maxDistance) const {
    switch (kind) {
        case Kind::Sphere:
        case Kind::Capsule: {
            auto t = RayCapsule(origin, direction, a, b, radius);
            if (!t || *t > maxDistance) {
                return std::nullopt;
            }
            glm::vec3 point = origin + direction * *t;
            glm::vec3 normal = point - ClosestOnSegment(point, a, b);
            float length = glm::length(normal);
            // With a radius near zero the hit lies on the core and has no outward direction, so
            // the normal faces back along the ray.
            return RayHit{*t, length > epsilon ? normal / length : -direction};
        }
        case Kind::Box:
            return RayBox(*this, origin, direction, maxDistance);
        case Kind::Mesh: {
            std::optional<RayHit> best;
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                auto t = RayTriangle(origin, direction, triangles[i], triangles[i + 1], triangles[i + 2]);
                if (t && *t <= maxDistance && (!best || *t < best->distance)) {
                    glm::vec3 n = glm::normalize(
                        glm::cross(triangles[i + 1] - triangles[i], triangles[i + 2] - triangles[i]));
                    // Triangles are hit from either side, so the normal is turned to face the
                    // ray's origin.
                    best = RayHit{*t, glm::dot(n, direction) > 0 ? -n : n};
                }
            }
            return best;
        }
    }
    return std::nullopt;
}

glm::vec3 ColliderShape::ClosestPoint(const glm::vec3& point) const {
    switch (kind) {
        case Kind::Sphere:
        case Kind::Capsule: {
            glm::vec3 core = ClosestOnSegment(point, a, b);
            glm::vec3 offset = point - core;
            float length = glm::length(offset);
            // Beyond the radius the offset is shortened to it: radius 2 and a point 6 away give a
            // factor of 2 / 6. The core point itself takes the first branch, so a zero length is
            // not divided by.
            return length <= radius ? point : core + offset * (radius / length);
        }
        case Kind::Box:
            return ClosestOnBox(*this, point);
        case Kind::Mesh: {
            // A mesh without triangles returns the point it was given.
            glm::vec3 best = point;
            float bestDistance2 = std::numeric_limits<float>::max();
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                glm::vec3 candidate =
                    ClosestOnTriangle(point, triangles[i], triangles[i + 1], triangles[i + 2]);
                float d2 = glm::dot(candidate - point, candidate - point);
                if (d2 < bestDistance2) {
                    bestDistance2 = d2;
                    best = candidate;
                }
            }
            return best;
        }
    }
    return point;
}

bool ColliderShape::OverlapsSphere(const glm::vec3& sphereCentre, float sphereRadius) const {
    // A sphere is a segment whose ends coincide.
    return RoundOverlapsShape(sphereCentre, sphereCentre, sphereRadius, *this);
}

bool ColliderShape::BoundsOverlap(const ColliderShape& other) const {
    return glm::all(glm::lessThanEqual(boundsMin, other.boundsMax)) &&
           glm::all(glm::lessThanEqual(other.boundsMin, boundsMax));
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    if (!BoundsOverlap(other)) {
        return false;
    }
    const bool round = kind == Kind::Sphere || kind == Kind::Capsule;
    const bool otherRound = other.kind == Kind::Sphere || other.kind == Kind::Capsule;
    if (round) {
        return RoundOverlapsShape(a, b, radius, other);
    }
    if (otherRound) {
        return RoundOverlapsShape(other.a, other.b, other.radius, *this);
    }
    // A shared point must lie in both bounds, so triangles outside their intersection can be
    // skipped. With x ranges 0 to 4 and 3 to 9, those that miss 3 to 4 drop out.
    glm::vec3 lo = glm::max(boundsMin, other.boundsMin), hi = glm::min(boundsMax, other.boundsMax);
    if (kind == Kind::Box && other.kind == Kind::Box) {
        return PolytopesOverlap(BoxPolytope(*this), BoxPolytope(other));
    }
    if (kind == Kind::Mesh && other.kind == Kind::Box) {
        return MeshOverlapsPolytope(*this, BoxPolytope(other), lo, hi);
    }
    if (kind == Kind::Box) {
        return MeshOverlapsPolytope(other, BoxPolytope(*this), lo, hi);
    }
    // Two meshes remain: triangles are tested pair by pair, so the cost can grow with the product
    // of their counts.
    for (size_t t = 0; t < triangleNormals.size(); ++t) {
        if (TriangleBoundsOverlap(*this, t, lo, hi) &&
            MeshOverlapsPolytope(other, TrianglePolytope(&triangles[3 * t], triangleNormals[t]), lo, hi)) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
