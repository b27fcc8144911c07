// The sea: a slow swell, and glints of the sun and the fires on its facets.
#ifdef VERTEX_STAGE
#define HAS_DISPLACE
uniform float _WaveHeight;
vec4 Displace(vec4 world, vec3 local) {
    float h = _WaveHeight > 0.0 ? _WaveHeight : 0.06;
    world.y += h * sin(world.x * 0.7 + u_time * 1.3) * cos(world.z * 0.6 + u_time * 0.9);
    return world;
}
#endif
#ifdef FRAGMENT_STAGE
#define HAS_SURFACE_LIGHT
vec3 SurfaceLight(vec3 n, vec3 world) {
    vec3 view = normalize(u_cameraPosition - world);
    vec3 glint = vec3(0.0);
    glint += u_lightColor * pow(max(dot(reflect(u_lightDirection, n), view), 0.0), 24.0);
    for (int i = 0; i < 8; ++i) {
        if (i >= u_pointCount) break;
        vec3 d = u_pointPosition[i].xyz - world;
        float fall = clamp(1.0 - length(d) / (u_pointPosition[i].w * 1.5), 0.0, 1.0);
        glint += u_pointColor[i].rgb * fall * pow(max(dot(reflect(-normalize(d), n), view), 0.0), 16.0);
    }
    return glint * 0.6;
}
#endif
