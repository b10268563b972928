"""Small builders for the scene file format of docs/content.md."""


def obj(name, components=None, children=None, position=None, rotation=None, scale=None,
        tag=None, active=True, layer=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    t = {}
    if position is not None:
        t["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        t["rotation"] = [round(v, 4) for v in rotation]
    if scale is not None:
        t["scale"] = [round(v, 4) for v in scale]
    if t:
        o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def comp(type_name, enabled=True, **fields):
    c = {"type": type_name}
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def of(path, component):
    """A reference to a named component class on the object at path."""
    return {"path": path, "component": component}


def binding(path, component, operation, int_argument=None):
    b = {"target": of(path, component), "operation": operation}
    if int_argument is not None:
        b["argument"] = "Int"
        b["int_argument"] = int_argument
    return b


def primitive(name, mesh, material, position=None, rotation=None, scale=None, collider=None,
              tag=None, active=True, extra=None, children=None):
    """A visible primitive; collider is None, "box" or "mesh"."""
    components = [comp("MeshRenderer", mesh=mesh, material=material)]
    if collider == "box":
        components.append(comp("BoxCollider"))
    elif collider == "mesh":
        components.append(comp("MeshCollider"))
    components += extra or []
    return obj(name, components, children, position, rotation, scale, tag=tag, active=active)


def resolve_paths(roots, prefix=""):
    """Replaces "@key" strings with the path of the object marked "_id": key, and "@self"
    with the path of the object whose component holds it; drops the marks."""
    paths = {}

    def segment(siblings, o):
        same = [s for s in siblings if s["name"] == o["name"]]
        return o["name"] if len(same) == 1 else "%s[%d]" % (o["name"], same.index(o))

    def collect(siblings, parent_path):
        for o in siblings:
            path = parent_path + "/" + segment(siblings, o)
            o["_path"] = path
            if "_id" in o:
                assert o["_id"] not in paths, o["_id"]
                paths[o["_id"]] = path
            collect(o.get("children", []), path)

    def replace(value, here):
        if isinstance(value, str) and value.startswith("@"):
            return here if value == "@self" else paths[value[1:]]
        if isinstance(value, list):
            return [replace(v, here) for v in value]
        if isinstance(value, dict):
            return {k: replace(v, here) for k, v in value.items()}
        return value

    def rewrite(siblings):
        for o in siblings:
            here = o.pop("_path")
            o.pop("_id", None)
            for c in o.get("components", []):
                if "fields" in c:
                    c["fields"] = replace(c["fields"], here)
            rewrite(o.get("children", []))

    collect(roots, prefix)
    rewrite(roots)
    return paths
