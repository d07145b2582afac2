// Snow in shadow is lit by the sky alone, and scatters that light bluer still.
vec3 ShadedSnow(vec3 ambient) {
    return ambient * vec3(0.95, 1.07, 1.17);
}
