// The paint as drawn, wherever the display covers; erased paint is see-through.
precision mediump float;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
varying mediump vec2 v_paintCoord;
void main()
{
    float area = texture2D(u_texture, v_texCoord).a;
    gl_FragColor = texture2D(u_texture1, v_paintCoord) * (area * v_color.a);
}
